/*
 * Turns a reward prop about the axes that its flags choose, either evenly as a whole or only
 * `_object`, along a repeating curve.
 */
#include "game/run/pickups/SurpriseController.h"

#include "engine/scene/Scene.h"

namespace trevant {

void SurpriseController::start() {
  _timer = 0;
  _rotation = object().localEuler();
}

void SurpriseController::update() {
  constexpr float turnsPerSecond = 0.7F;
  const float seconds = gameTime().delta();
  _timer += seconds;
  // Subtracting keeps the overshoot: 1.02 becomes 0.02, so the loop stays in time.
  if (_timer > 1) _timer -= 1;
  const Vec3 axes(RotacionX, RotacionY, RotacionZ);
  if (!_object) {
    for (const Vec3 about : {axis::right, axis::up, axis::forward}) {
      // A cleared flag makes its factor zero; a set one gives 252 degrees a second.
      object().rotate(axes * about * (turnsPerSecond * 360 * seconds));
    }
  } else if (axes != Vec3(0)) {
    _object->setLocalEuler(_rotation + axes * (360 * _curva.at(_timer)));
  }
}

}  // namespace trevant
