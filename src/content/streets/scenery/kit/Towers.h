#pragma once

#include "content/streets/scenery/kit/Model.h"

/// The buildings and signals of downtown.
namespace trevant::streets::scenery {

/// Glass towers on podiums of shops, their fronts at z 0.
const Models& officeTowers();
/// Plainer and taller, for the streets behind.
const Models& skyline();
/// It stands on the right, and its arm reaches towards the road.
const Model& trafficLight();
/// Direction signs across the road.
const Model& signGantry();
const Model& busShelter();

}  // namespace trevant::streets::scenery
