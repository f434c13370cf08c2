#pragma once

#include "engine/scene/Object.h"

namespace trevant {

/// Turns its object by `Direction` times `speed` degrees in each frame.
class RotateObject final : public Component {
 public:
  Vec3 Direction{};
  float speed = 0;
  bool ignoreTimeScale = false;
  bool stopRotation = false;

  static RotateObject& addTo(Object& target, float speed, Vec3 direction, bool ignoreTimeScale,
                             bool stopRotation = false);
  void stopRotate() { stopRotation = true; }
  void continueRotation() { stopRotation = false; }

  void start() override;
  void update() override;

 private:
  Vec3 rotation{};
};

}  // namespace trevant
