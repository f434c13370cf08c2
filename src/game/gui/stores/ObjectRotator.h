#pragma once

#include "engine/ui/Pointer.h"

namespace trevant {

/// A turntable: a finger that comes down on this object's graphic turns `pivot` as it moves sideways.
class ObjectRotator final : public Component, public PointerHandler {
 public:
  /// Degrees for each pixel.
  float Sensitivity = 0.4F;
  Handle<Object> pivot;

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& /*event*/) override { IsRotating = false; }
  void fixedUpdate() override;

 private:
  Vec2 MouseReference{};
  bool IsRotating = false;
};

}  // namespace trevant
