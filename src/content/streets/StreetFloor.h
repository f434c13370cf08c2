#pragma once

#include "content/streets/FloorPlan.h"
#include "engine/scene/Object.h"

namespace trevant::streets {

/// Gives a street the colliders of its plan: floors, pits with their triggers, walls and roof.
void addFloor(Object& street, const FloorPlan& plan);

}  // namespace trevant::streets
