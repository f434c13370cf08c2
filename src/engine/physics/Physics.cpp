/*
 * Joins broad phase, narrow phase, bodies and triggers into one world. Queries take candidates
 * from the broad phase, and rays then test them exactly through `castRay`. A fixed step moves the
 * bodies, lets the controllers be pushed out of them, and runs the triggers last, so that these
 * see the final places. Bodies, controllers and carried colliders are held as raw pointers, so
 * each must be removed before it is destroyed.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameTime.h"
#include "engine/core/Slots.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"

namespace trevant {
namespace {

/// Of two hits at one distance the older collider wins, so that the answer never depends on how they are filed.
bool nearer(const RayHit& a, const RayHit& b) {
  return a.distance != b.distance ? a.distance < b.distance : a.collider->serial() < b.collider->serial();
}

}  // namespace

Physics& physics() { return service<Physics>(); }

template <class OnHit>
void Physics::castRay(Ray ray, float length, LayerMask mask, OnHit onHit) {
  const double scale = glm::length(DVec3(ray.direction));
  // Written so that a NaN in either one casts nothing, too.
  const bool castable = scale > 0 && length > 0;
  if (!castable) return;
  const DVec3 origin(ray.origin);
  // With unit length, hit distances are world units however long `ray.direction` was: (0, 0, 2)
  // casts like (0, 0, 1).
  const DVec3 direction = DVec3(ray.direction) / scale;
  const Vec3 end(origin + direction * double{length});
  // The list belongs to the broad phase and the next search overwrites it, so `onHit` must not
  // start another query.
  for (const BroadPhase::Proxy* near : broadPhase_.near({glm::min(ray.origin, end), glm::max(ray.origin, end)})) {
    if (!inMask(mask, near->collider->object().layer())) continue;
    if (const auto contact = narrowPhase_.cast(origin, direction, length, near->shape)) {
      const Vec3 point(origin + direction * contact->distance);
      onHit(RayHit{near->collider, point, contact->normal, static_cast<float>(contact->distance)});
    }
  }
}

std::optional<RayHit> Physics::raycast(Ray ray, float length, LayerMask mask) {
  std::optional<RayHit> nearest;
  castRay(ray, length, mask, [&](const RayHit& hit) {
    if (!nearest || nearer(hit, *nearest)) nearest = hit;
  });
  return nearest;
}

std::vector<RayHit> Physics::raycastAll(Ray ray, float length, LayerMask mask) {
  std::vector<RayHit> hits;
  castRay(ray, length, mask, [&](const RayHit& hit) { hits.push_back(hit); });
  std::ranges::sort(hits, nearer);
  return hits;
}

std::vector<Handle<Collider>> Physics::overlapping(const Bounds& bounds, LayerMask mask) {
  std::vector<Handle<Collider>> found;
  for (const BroadPhase::Proxy* near : broadPhase_.near(bounds)) {
    // The search widens its box by a rounding slack, so the bounds are tested again against the
    // box that was asked for.
    if (inMask(mask, near->collider->object().layer()) && near->bounds.overlaps(bounds)) {
      found.emplace_back(near->collider);
    }
  }
  return found;
}

void Physics::ignoreLayerCollision(Layer a, Layer b, bool ignore) {
  // Both orders are stored, so `layersCollide` answers alike whichever layer comes first.
  for (const auto& [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
    LayerMask& ignored = ignored_.at(static_cast<std::size_t>(own));
    ignored = ignore ? ignored | maskOf(other) : ignored & ~maskOf(other);
  }
}

bool Physics::layersCollide(Layer a, Layer b) const { return !inMask(ignored_.at(static_cast<std::size_t>(a)), b); }

void Physics::fixedStep() {
  moveBodies();
  triggers_.step(*this);
}

void Physics::moveBodies() {
  bool anyMoved = false;
  for (Body* body : bodies_) {
    if (body->velocity == Vec3(0)) continue;
    // In the parent's space, where the numbers stay small however far the street has come.
    Object& object = body->object();
    const Mat3 toParent = object.parent() ? glm::inverse(object.parent()->placement().basis) : Mat3(1);
    object.setLocalPosition(object.localPosition() + toParent * body->velocity * GameTime::fixedStep);
    anyMoved = true;
  }
  if (!anyMoved) return;
  // A zero move takes no stride, but it still pushes the capsule out of whatever a body has moved
  // into it.
  for (CharacterController* controller : controllers_) controller->move({});
}

void Physics::add(Collider& collider) {
  broadPhase_.add(collider);
  const Handle<Body> body = collider.object().getInParents<Body>();
  // A body that is not running yet collects its colliders when it is added itself, so either may
  // be enabled first.
  if (body && body->running()) carry(collider, body);
}

void Physics::remove(Collider& collider) {
  carry(collider, {});
  triggers_.forget(collider);
  broadPhase_.remove(collider);
}

void Physics::add(Body& body) {
  bodies_.push_back(&body);
  for (const Handle<Collider>& collider : body.object().getAllInChildren<Collider>()) {
    // With nested bodies, a collider goes only to the one that its own search through the parents
    // finds.
    if (collider->running() && collider->object().getInParents<Body>().get() == &body) carry(*collider, body);
  }
}

void Physics::remove(Body& body) {
  std::erase(bodies_, &body);
  // The carrier is cleared within the predicate because `carry` would erase from `carried_` in the
  // middle of this pass.
  std::erase_if(carried_, [&](Collider* collider) {
    if (collider->carrier_.get() != &body) return false;
    collider->carrier_ = {};
    return true;
  });
}

void Physics::carry(Collider& collider, Handle<Body> body) {
  // The old entry goes first, so a collider that changes bodies stays in the list just once.
  if (collider.carrier_) std::erase(carried_, &collider);
  collider.carrier_ = body;
  if (body) carried_.push_back(&collider);
}

}  // namespace trevant
