#pragma once

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

/// What the streets look like. Roofs and the monorail aside, nothing stands over the lanes below y 19 but thin things
/// between 9 and 14, which the camera passes under on a bus's roof and over in flight.
namespace trevant::streets {

/// Whether `dress` knows the type: all but those of the bonus stages.
bool hasScenery(eStreetType type);
/// How many arrangements there are of a type.
int sceneryVariants(eStreetType type);

/// Gives a street its road, pits, surroundings and sky, after its floor plan; no colliders. Variants wrap around.
void dress(Object& street, eStreetType type, int variant);

}  // namespace trevant::streets
