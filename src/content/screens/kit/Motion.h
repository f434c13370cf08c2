#pragma once

#include "engine/scene/Object.h"

/// Small movements in real time. Each begins again whenever its object is shown, and returns that object.
namespace trevant::kit {

Object& popIn(Object& object, float delay = 0);
/// From `offset` canvas units away.
Object& slideIn(Object& object, Vec2 offset, float delay = 0);
Object& fadeIn(Object& object, float delay = 0);
/// Grows from nothing as a panel pops in, for what cannot fade, such as the models of a 3D stage.
Object& growIn(Object& object, float delay = 0);
/// Breathes, to ask for a touch.
Object& pulse(Object& object, float amount = 0.04F);
Object& bob(Object& object, float height = 12);
Object& sway(Object& object, float degrees = 5);
Object& spin(Object& object, float degreesPerSecond);

}  // namespace trevant::kit
