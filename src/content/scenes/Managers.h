#pragma once

#include "engine/scene/Template.h"

/// The managers of the platform's services. All outlive the scene in which they begin.
namespace trevant::scene {

Template ads();
/// With the CCPA pop-up as its child.
Template privacy();
Template notifications();
Template gameServices();
/// The frame-rate meter, and the one subscriber of the game events.
Template runStatistics();

}  // namespace trevant::scene
