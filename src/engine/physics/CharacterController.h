#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace trevant {

/// A capsule that slides along what it meets, climbs ramps and steps, never tunnels, is pushed out of moving
/// bodies, and enters every trigger along its move.
class CharacterController final : public CapsuleCollider {
 public:
  using CapsuleCollider::CapsuleCollider;

  float stepHeight = 0.4F;

  float radius() const { return capsule().radius; }
  /// A move that does not rise stays on a slope that falls away under it.
  void move(Vec3 displacement);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Triggers;

  /// Where the capsule's middle has been since the last trigger notices.
  std::vector<DVec3> trail_;
};

}  // namespace trevant
