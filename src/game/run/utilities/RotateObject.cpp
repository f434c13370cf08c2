/*
 * Keeps its own copy of the local angles, read once in start() and written back each frame, so a
 * rotation set elsewhere is overwritten while the object turns.
 */
#include "game/run/utilities/RotateObject.h"

#include "engine/core/GameTime.h"

namespace trevant {

RotateObject& RotateObject::addTo(Object& target, float speed, Vec3 direction, bool ignoreTimeScale,
                                  bool stopRotation) {
  RotateObject& added = target.add<RotateObject>();
  added.speed = speed;
  added.Direction = direction;
  added.ignoreTimeScale = ignoreTimeScale;
  added.stopRotation = stopRotation;
  return added;
}

void RotateObject::start() { rotation = object().localEuler(); }

void RotateObject::update() {
  if (stopRotation) return;
  // The modulus keeps each angle below 360: 355 plus 10 gives 5.
  rotation = glm::mod(rotation + Direction * speed * (ignoreTimeScale ? 1 : gameTime().scale), 360.0F);
  object().setLocalEuler(rotation);
}

}  // namespace trevant
