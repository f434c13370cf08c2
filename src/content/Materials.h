#pragma once

#include <vector>

#include "engine/render/Material.h"

/// The materials that models share. Those of the world are fogged and take its bend.
namespace trevant::materials {

/// Lit vertex colours: nearly everything in a run.
MaterialPtr world();
/// Unlit and blended, for sprites and shadows in the world.
MaterialPtr worldSprite();
/// Unlit and additive, for glows in the world.
MaterialPtr worldGlow();
/// Particles: twinkling stars, drops of water, and puffs of dust or fire.
MaterialPtr worldSpark();
MaterialPtr worldDrop();
MaterialPtr worldPuff();
/// Vertex colours under a pattern of ripples, which streets with water scroll.
MaterialPtr water();

/// All materials of the world, which the scene "Game" registers for the bend.
std::vector<MaterialPtr> bending();

}  // namespace trevant::materials
