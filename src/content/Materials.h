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

}  // namespace trevant::materials
