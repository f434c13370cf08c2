#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace trevant {

class Physics;

/// Knows what is inside which trigger, and tells both sides when that changes. Only controllers and the colliders
/// that bodies carry enter triggers; a collider that is switched off leaves without a notice.
class Triggers {
 public:
  void step(Physics& physics);
  void forget(const Collider& collider);

 private:
  struct Pair {
    Handle<Collider> older;
    Handle<Collider> newer;

    friend bool operator==(const Pair&, const Pair&) = default;
  };
  using Notice = void (Component::*)(Collider&);

  void sweepCarried(Physics& physics, Collider& mover);
  /// Notes the triggers that `mover` touches with its middle at any of `places`.
  void sweep(Physics& physics, Collider& mover, std::span<const DVec3> places);
  static void notifyBoth(const Pair& pair, Notice notice);
  static void notify(Collider& receiver, Collider& other, Notice notice);

  std::vector<Pair> inside_;
  std::vector<Pair> touching_;
  std::vector<DVec3> places_;
};

}  // namespace trevant
