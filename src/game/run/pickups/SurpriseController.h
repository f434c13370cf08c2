#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

/// A spinning reward prop, and the amount that it stands for.
class SurpriseController final : public Component {
 public:
  eSurpriseType SurpriseType = eSurpriseType::coins1;
  int Cantidad = 0;
  bool RotacionX = false;
  bool RotacionY = false;
  bool RotacionZ = false;
  /// The turns of `_object` over a loop of one second. Without `_object` the whole prop turns evenly.
  Curve _curva;
  Handle<Object> _object;

  void start() override;
  void update() override;

 private:
  Vec3 _rotation{};
  float _timer = 0;
};

}  // namespace trevant
