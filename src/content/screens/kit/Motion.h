#pragma once

#include "engine/scene/Object.h"

/// Small movements in real time. Each begins again whenever its object is shown, and returns that object.
namespace trevant::kit {

Object& popIn(Object& object, float delay = 0);
/// From `offset` canvas units away.
Object& slideIn(Object& object, Vec2 offset, float delay = 0);
Object& fadeIn(Object& object, float delay = 0);
/// Breathes, to ask for a touch.
Object& pulse(Object& object, float amount = 0.04F);
Object& bob(Object& object, float height = 12);
Object& sway(Object& object, float degrees = 5);
Object& spin(Object& object, float degreesPerSecond);

/// How far an entrance has come `age` seconds after it began: from 0 to a little beyond 1, and back to 1.
float entranceProgress(float age);
/// The part of a frame's real time that an entrance counts.
float entranceStep();

}  // namespace trevant::kit
