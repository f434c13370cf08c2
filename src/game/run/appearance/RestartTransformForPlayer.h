#pragma once

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

/// Gives its object another local transform when one particular character wears it.
class RestartTransformForPlayer final : public Component {
 public:
  eCharacterType typeCharacterforRestart = eCharacterType::character0;
  Vec3 localPosition{};
  /// Zero stands for 1.
  Vec3 localScale{};
  /// In degrees.
  Vec3 localRotation{};

  void start() override;
};

}  // namespace trevant
