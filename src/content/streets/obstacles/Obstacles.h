#pragma once

#include "content/streets/obstacles/ObstacleModels.h"
#include "engine/scene/Object.h"

/// Single obstacles with their colliders and behaviour. Each stands on `at`, the middle of its base in its parent.
namespace trevant::streets {

void addHurdle(Object& parent, Theme theme, Vec3 at);
/// With the trigger that counts a crouch under it.
void addBar(Object& parent, Theme theme, Vec3 at);
void addBlock(Object& parent, Theme theme, Vec3 at);
void addParked(Object& parent, Theme theme, Vec3 at, int livery);
/// Leads up to a roof that begins at `top`, on the ground.
void addRamp(Object& parent, Vec3 top);
/// Vehicles, one behind the other from `front`, which have come `approach` nearer when the runner meets them.
void addOncoming(Object& parent, Theme theme, Vec3 front, float length, float approach);
/// A taxi that comes out of a side street and stops across two lanes, or is gone again just in time.
void addTaxi(Object& parent, Vec3 at, bool stops);
/// A lane's way over a pit.
void addPlanks(Object& parent, Vec3 at);
void addPuddle(Object& parent, Vec3 at);
void addSewerMarker(Object& parent, Vec3 at);

/// A box that stands on its object's origin.
void addStandingBox(Object& object, Vec3 size, bool trigger = false);

}  // namespace trevant::streets
