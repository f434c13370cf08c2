/*
 * Moves a body by its velocity in unscaled time and finds what its circle touches. The body enters
 * the controller's list at its start and leaves it when destroyed. The controller calls
 * CheckCollision2D() on the listed bodies, which sorts out candidates by their bounds before it
 * casts rays. It then hands the contacts back through the Send methods, which turn them into
 * messages for the body's object.
 */
#include "game/crosspromotion/bubbles/UnscaledPhysicsObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "game/crosspromotion/bubbles/UnscaledPhysicsController.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

// Centres no further apart than this give no usable direction to normalise.
constexpr float coincidence = 0.00001F;
constexpr std::array<Vec2, 4> boxProbes{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

std::optional<RayHit2D> castAt(const Collider2D& target, Vec2 origin, Vec2 direction, float length) {
  // Looks through the hits one by one, as another collider on the same layer may lie in front of
  // the target.
  for (const RayHit2D& hit : raycastAll2D(origin, direction, length, maskOf(target.object().layer()))) {
    if (hit.collider.get() == &target) return hit;
  }
  return std::nullopt;
}

std::optional<RayHit2D> probeBox(const Collider2D& box, Vec2 centre, float radius) {
  for (const Vec2 direction : boxProbes) {
    if (auto hit = castAt(box, centre - Vec2(radius, 0), direction, 2 * radius)) return hit;
  }
  return std::nullopt;
}

}  // namespace

float UnscaledCollision::collisionTime() const {
  return static_cast<float>(gameTime().unscaledNow() - initialCollitionTime);
}

Handle<Collider2D> UnscaledPhysicsObject::collider() const { return object().get<Collider2D>(); }
Handle<CircleCollider2D> UnscaledPhysicsObject::circleCollider() const { return object().get<CircleCollider2D>(); }

void UnscaledPhysicsObject::start() {
  velocity = {};
  SetCollisionDisabled(false);
}

void UnscaledPhysicsObject::UpdateUnscaledPhysics() {
  if (velocity == Vec3()) return;
  // A frame of more than a second would turn the damping into a push backwards.
  const float seconds = std::min(gameTime().unscaledDelta(), GameTime::longestFrame);
  // At 5 units a second, a frame of 0.1 seconds leaves 4.5 and moves the body by 0.45.
  velocity -= velocity * seconds;
  object().translate(velocity * seconds);
}

void UnscaledPhysicsObject::SetCollisionDisabled(bool value) {
  const auto controller = UnscaledPhysicsController::Instance();
  if (!controller) return;
  // True takes the body off the list; a repeated false does not list it twice.
  if (value) {
    controller->RemovePhysicsObject(this);
  } else {
    controller->AddPhysicsObject(this);
  }
}

std::vector<UnscaledCollision> UnscaledPhysicsObject::CheckCollision2D(const Bodies& allPhysicsObjects) {
  std::vector<UnscaledCollision> contacts;
  if (!circleCollider()) return contacts;
  for (const Handle<UnscaledPhysicsObject>& other : allPhysicsObjects) {
    if (!other || !other->collider() || other->collider() == collider() || !isNear(*other->collider())) continue;
    if (const auto contact = contactWith(*other)) contacts.push_back(*contact);
  }
  return contacts;
}

bool UnscaledPhysicsObject::isNear(const Collider2D& other) const {
  const Vec3 position = object().position();
  return other.bounds().overlaps(collider()->bounds()) || other.bounds().overlaps({position, position});
}

std::optional<UnscaledCollision> UnscaledPhysicsObject::contactWith(UnscaledPhysicsObject& other) {
  const Vec2 centre = object().toWorld(Vec3(circleCollider()->offset, 0));
  const float radius = circleCollider()->radius * object().worldScale().x;
  const Vec3 apart = other.object().position() - object().position();
  std::optional<RayHit2D> hit;
  if (!other.circleCollider()) {
    hit = probeBox(*other.collider(), centre, radius);
  } else if (glm::length(apart) > coincidence) {
    const Vec2 direction = glm::normalize(apart);
    // Crosses the circle from its far side towards the other, so it hits only if the other's edge
    // lies within. With two circles of radius 1 and centres 1.5 apart, the edge is 0.5 from this
    // centre; at 2.5 apart it is at 1.5, and the ray, which ends at 1, misses.
    hit = castAt(*other.collider(), centre - direction * radius, direction, 2 * radius);
    if (!hit) return std::nullopt;
  }
  // When two circles' centres coincide no ray is cast, and the contact takes this body's position
  // and the other's forward direction instead.
  return UnscaledCollision{.point = hit ? Vec3(hit->point, 0) : object().position(),
                           .normal = hit ? Vec3(hit->normal, 0) : other.object().forward(),
                           .otherObject = other,
                           .thisObject = this,
                           .relativeVelocity = other.velocity - velocity,
                           .initialCollitionTime = gameTime().unscaledNow()};
}

void UnscaledPhysicsObject::SendUnscaledCollisionEnter(const UnscaledCollision& collision) const {
  object().sendMessage("OnUnscaledCollisionEnter", collision);
}

void UnscaledPhysicsObject::SendUnscaledCollisionStay(const UnscaledCollision& collision) const {
  object().sendMessage("OnUnscaledCollisionStay", collision);
}

void UnscaledPhysicsObject::SendUnscaledCollisionExit(const UnscaledCollision& collision) const {
  // The contact is the entry from when it began, so its point and velocity are those of that
  // moment.
  object().sendMessage("OnUnscaledCollisionExit", collision);
}

}  // namespace trevant::PnLib::CrossPromotion
