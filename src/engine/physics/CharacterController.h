#pragma once

#include "engine/physics/Collider.h"

namespace trevant {

/// A capsule that slides along what it meets, climbs ramps and steps, never tunnels, is pushed out of moving
/// bodies, and enters every trigger along its move.
class CharacterController final : public CapsuleCollider {
 public:
  using CapsuleCollider::CapsuleCollider;

  float stepHeight = 0.4F;

  float radius() const { return capsule().radius; }
  void move(Vec3 displacement);
};

}  // namespace trevant
