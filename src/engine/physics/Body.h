#pragma once

#include "engine/scene/Object.h"

namespace trevant {

/// Moves its object by its velocity alone, in each fixed step. Colliders on and under it enter triggers, and
/// their notices also reach the body's object.
class Body final : public Component {
 public:
  Vec3 velocity{};

  void onEnable() override;
  void onDisable() override;
};

}  // namespace trevant
