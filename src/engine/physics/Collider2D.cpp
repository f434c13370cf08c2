/*
 * Answers point and ray queries on flat colliders without the broad phase: each query gathers the
 * running colliders on the masked layers and builds their shapes afresh. The shapes are solids
 * centred on z 0, which lets rays use the narrow phase of the solid colliders, while depth is read
 * from the object itself where it matters.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace trevant {
namespace {

std::vector<Handle<Collider2D>> collidersIn(LayerMask mask) {
  std::vector<Handle<Collider2D>> colliders = findAllOfType<Collider2D>();
  std::erase_if(colliders,
                [mask](const auto& each) { return !each->running() || !inMask(mask, each->object().layer()); });
  return colliders;
}

/// A flat collider as a solid one about the plane z 0, so that the solid tests serve both.
Shape solid(const Collider2D& collider, Shape::Kind kind, Vec3 halfSize) {
  // The angle comes from where the object's right axis points within the plane, so a tilt out of
  // the plane does not tilt the solid.
  const Object& object = collider.object();
  const Vec3 center = object.toWorld(Vec3(collider.offset, 0));
  const Vec3 along = object.rotation() * axis::right;
  const Quat turn = glm::angleAxis(std::atan2(along.y, along.x), axis::forward);
  return {kind, DVec3(center.x, center.y, 0), glm::mat3_cast(turn), halfSize};
}

bool contains(const Shape& shape, Vec2 point) {
  // The transpose of a rotation is its inverse, which brings the point into the shape's own axes.
  // Edges count as inside: a box of size 2 by 1 holds the local point (1, 0.5).
  const Vec2 local(glm::transpose(shape.axes) * (Vec3(point, 0) - Vec3(shape.center)));
  if (shape.kind == Shape::Kind::sphere) return glm::length(local) <= shape.radius();
  return glm::all(glm::lessThanEqual(glm::abs(local), Vec2(shape.halfSize)));
}

}  // namespace

Bounds Collider2D::bounds() const {
  const Bounds flat = shape().bounds();
  const float z = object().position().z;
  return {Vec3(Vec2(flat.min), z), Vec3(Vec2(flat.max), z)};
}

Shape CircleCollider2D::shape() const {
  const Vec3 scale = glm::abs(object().worldScale());
  return solid(*this, Shape::Kind::sphere, Vec3(radius * std::max(scale.x, scale.y)));
}

Shape BoxCollider2D::shape() const {
  // The half depth of 1 gives the box thickness on both sides of z 0, where the rays run.
  return solid(*this, Shape::Kind::box, Vec3(glm::abs(size * Vec2(object().worldScale())) / 2.0F, 1));
}

Handle<Collider2D> overlapPoint2D(Vec2 point, LayerMask mask) {
  // The greater rank is in front: z 1 beats z 2 because -1 is greater than -2, and at equal z the
  // higher serial wins.
  const auto rank = [](const Collider2D& each) { return std::pair(-each.object().position().z, each.serial()); };
  Handle<Collider2D> front;
  for (const Handle<Collider2D>& collider : collidersIn(mask)) {
    if (contains(collider->shape(), point) && (!front || rank(*collider) > rank(*front))) front = collider;
  }
  return front;
}

std::vector<RayHit2D> raycastAll2D(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  // Without a direction or a length, only colliders around the origin can be hit.
  const bool goesSomewhere = glm::length(direction) > 0 && length > 0;
  const Vec2 heading = glm::length(direction) > 0 ? glm::normalize(direction) : direction;
  std::vector<RayHit2D> hits;
  for (const Handle<Collider2D>& collider : collidersIn(mask)) {
    const Shape shape = collider->shape();
    // Tested first, since a cast reports nothing when it starts inside the shape.
    if (contains(shape, origin)) {
      hits.push_back({collider, origin, -heading, 0});
    } else if (goesSomewhere) {
      const auto contact = physics().narrowPhase().cast(DVec3(origin, 0), DVec3(heading, 0), length, shape);
      if (!contact) continue;
      const auto distance = static_cast<float>(contact->distance);
      hits.push_back({collider, origin + heading * distance, Vec2(contact->normal), distance});
    }
  }
  std::ranges::stable_sort(hits, {}, &RayHit2D::distance);
  return hits;
}

}  // namespace trevant
