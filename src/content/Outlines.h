#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Flat shapes for `MeshBuilder::extrude`, around the origin.
namespace trevant::outlines {

using Outline = std::vector<Vec2>;

/// A right half, top to bottom, joined with its mirror image.
Outline symmetric(const Outline& rightHalf);
/// With its corners cut off, `passes` times over.
Outline rounded(Outline outline, int passes = 2);
Outline moved(Outline outline, Vec2 by, Vec2 scale = Vec2(1));
Outline rectangle(Vec2 size);
Outline ellipse(Vec2 radii, int sides = 14);
Outline star(float radius, int points = 5, float innerShare = 0.48F);
Outline heart(float radius);
Outline bolt(float height);
/// Tongues of fire that lick towards -y.
Outline flame(Vec2 size);

}  // namespace trevant::outlines
