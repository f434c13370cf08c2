#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace trevant {
class CircleCollider2D;
class Collider2D;
}  // namespace trevant

namespace trevant::PnLib::CrossPromotion {

class UnscaledPhysicsObject;

/// A contact, as one of its two bodies found it.
struct UnscaledCollision {
  Vec3 point{};
  Vec3 normal{};
  Handle<UnscaledPhysicsObject> otherObject;
  Handle<UnscaledPhysicsObject> thisObject;
  /// The other body's velocity less this one's, when the contact began.
  Vec3 relativeVelocity{};
  double initialCollitionTime = 0;

  /// Real seconds since the contact began.
  float collisionTime() const;
  friend bool operator==(const UnscaledCollision& a, const UnscaledCollision& b) {
    return a.otherObject == b.otherObject && a.thisObject == b.thisObject;
  }
};

/// A body beside a 2D collider that moves in real time, whatever the time scale.
class UnscaledPhysicsObject final : public Component {
 public:
  using Bodies = std::vector<Handle<UnscaledPhysicsObject>>;

  /// World units a second.
  Vec3 velocity{};

  Handle<Collider2D> collider() const;
  Handle<CircleCollider2D> circleCollider() const;
  void UpdateUnscaledPhysics();
  void SetCollisionDisabled(bool value);
  /// Only a circle finds contacts.
  std::vector<UnscaledCollision> CheckCollision2D(const Bodies& allPhysicsObjects);
  std::vector<UnscaledCollision> CheckCollision(const Bodies& all) { return CheckCollision2D(all); }
  /// Each sends its message, "OnUnscaledCollisionEnter" and so on, with the contact.
  void SendUnscaledCollisionEnter(const UnscaledCollision& collision) const;
  void SendUnscaledCollisionStay(const UnscaledCollision& collision) const;
  void SendUnscaledCollisionExit(const UnscaledCollision& collision) const;

  void awake() override { velocity = {}; }
  void start() override;
  void update() override { UpdateUnscaledPhysics(); }
  void onDestroy() override { SetCollisionDisabled(true); }

 private:
  bool isNear(const Collider2D& other) const;
  std::optional<UnscaledCollision> contactWith(UnscaledPhysicsObject& other);
};

}  // namespace trevant::PnLib::CrossPromotion
