/*
 * Ties colliders to the physics world and derives their world shapes on demand from the object's
 * placement, rotation and scale. A move only marks the proxy, and the broad phase asks for the
 * shape again at its next search.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace trevant {
namespace {

/// A shape of no size yet at a point of the object.
Shape placed(Shape::Kind kind, const Object& object, Vec3 center) {
  const Placement& place = object.placement();
  return {kind, place.origin + DVec3(place.basis * center), glm::mat3_cast(object.rotation())};
}

}  // namespace

void Collider::onEnable() { physics().add(*this); }

void Collider::onDisable() { physics().remove(*this); }

void Collider::onMoved() {
  // A negative proxy is not filed; `add` marks the collider as moved anyway.
  if (proxy_ >= 0) physics().broadPhase_.markMoved(*this);
}

Shape BoxCollider::shape() const {
  Shape shape = placed(Shape::Kind::box, object(), box_.center);
  shape.halfSize = glm::abs(box_.size * object().worldScale()) / 2.0F;
  return shape;
}

Shape SphereCollider::shape() const {
  const Vec3 scale = glm::abs(object().worldScale());
  Shape shape = placed(Shape::Kind::sphere, object(), sphere_.center);
  // The largest scale keeps it round: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  shape.halfSize = Vec3(sphere_.radius * std::max({scale.x, scale.y, scale.z}));
  return shape;
}

Shape CapsuleCollider::shape() const {
  const Vec3 scale = glm::abs(object().worldScale());
  const float radius = capsule_.radius * std::max(scale.x, scale.z);
  Shape shape = placed(Shape::Kind::capsule, object(), capsule_.center);
  // Half the height never falls below the radius, so a short capsule becomes a ball.
  shape.halfSize = {radius, std::max(radius, capsule_.height * scale.y / 2), radius};
  return shape;
}

}  // namespace trevant
