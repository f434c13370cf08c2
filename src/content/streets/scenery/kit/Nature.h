#pragma once

#include "content/streets/scenery/kit/Model.h"

namespace trevant::streets::scenery {

const Model& greenTree();
const Model& limeTree();
const Model& autumnTree();
const Model& blossomTree();
/// A few trees in few triangles, for the distance.
const Model& copse();
const Model& darkPine();
const Model& lightPine();
const Model& bush();
const Model& boulders();
const Model& flowers();
const Model& grassTuft();
const Model& hill();
const Model& mountain();

}  // namespace trevant::streets::scenery
