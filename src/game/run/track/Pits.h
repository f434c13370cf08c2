#pragma once

#include "engine/physics/Physics.h"
#include "game/Tags.h"

namespace trevant {

/// The triggers that lie in the mouths of holes and fractures.
inline bool isHole(const RayHit& hit) { return hit.object().hasTag(tags::HoleTrigger); }
inline bool isFracture(const RayHit& hit) { return hit.object().hasTag(tags::FracturedTrigger); }
inline bool isPit(const RayHit& hit) { return isHole(hit) || isFracture(hit); }

}  // namespace trevant
