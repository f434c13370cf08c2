#pragma once

#include "content/streets/scenery/kit/Model.h"

namespace trevant::streets::scenery {

/// Its arm reaches out to its front.
const Model& streetLamp();
const Model& globeLamp();
const Model& bench();
const Model& hydrant();
const Model& planter();
/// 4 long.
const Model& railFence();
/// Pennants between two poles, across the road.
const Model& bunting();
const Model& balloons();
const Model& sailingBoat();
const Model& lighthouse();
/// For the sky.
const Model& hotAirBalloon();

/// A string of pennants, seen from both sides.
void addPennants(MeshBuilder& builder, Vec3 from, Vec3 to, float sag, float size);

}  // namespace trevant::streets::scenery
