#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Object.h"

namespace trevant {

class Body;

/// A shape that rays hit and that blocks the character controller or, as a trigger, reports what enters it.
/// It follows its object's position, rotation and scale, and exists only while it is running.
class Collider : public Component {
 public:
  bool trigger = false;

  /// In the world; also answers while the object is inactive.
  Bounds bounds() const { return shape().bounds(); }
  /// In the world.
  virtual Shape shape() const = 0;

  void onEnable() override;
  void onDisable() override;
  void onMoved() override;

 private:
  friend class BroadPhase;
  friend class Physics;
  friend class Triggers;

  /// The body that it was on or under when either was enabled.
  Handle<Body> carrier_;
  int proxy_ = -1;
};

struct Box {
  Vec3 size{1};
  Vec3 center{};
};

struct Sphere {
  float radius = 0.5F;
  Vec3 center{};
};

/// Upright; `height` includes both caps.
struct Capsule {
  float radius = 0.5F;
  float height = 2;
  Vec3 center{};
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Box box) : box_(box) {}
  const Box& box() const { return box_; }
  Shape shape() const override;

 private:
  Box box_;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(Sphere sphere) : sphere_(sphere) {}
  const Sphere& sphere() const { return sphere_; }
  Shape shape() const override;

 private:
  Sphere sphere_;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(Capsule capsule) : capsule_(capsule) {}
  const Capsule& capsule() const { return capsule_; }
  Shape shape() const override;

 private:
  Capsule capsule_;
};

}  // namespace trevant
