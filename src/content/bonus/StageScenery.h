#pragma once

#include "content/streets/FloorPlan.h"
#include "engine/scene/Object.h"

/// What the two stages look like. Both play at night, high over their town.
namespace trevant::bonus {

/// How far the scenery of a stage's first and last street reaches beyond it: as far as the camera sees.
inline constexpr float outskirts = streets::streetLength;
/// The walkways of the China stage, and the town under them.
inline constexpr float walkwayLevel = 6;
inline constexpr float canalLevel = -10;

/// One street's length of scenery from `z` on, with its sky.
void dressRoofs(Object& street, int variant, float z = 0);
void dressSkyway(Object& street, eStreetType type, int variant, float z = 0);
/// A house whose flat ridge is a walkway at `walkwayLevel`, over that stretch of x and z.
void addWalkwayHouse(Object& module, streets::Span x, streets::Span z);

}  // namespace trevant::bonus
