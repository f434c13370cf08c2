#pragma once

#include "content/streets/scenery/kit/Model.h"

/// The buildings and lanterns of China town.
namespace trevant::streets::scenery {

/// Their fronts are at z 0.
const Models& teaHouses();
/// A row of tiled roofs, for the streets behind.
const Model& tiledRoofs();
const Model& pagoda();
const Model& lanternPost();
/// These three span the road.
const Model& lanternString();
const Model& grandGate();
const Model& arcadeGate();

}  // namespace trevant::streets::scenery
