#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"

namespace trevant {
namespace {

/// The y of the normal of the steepest surface that counts as ground, about 45 degrees.
constexpr float steepestGround = 0.7F;
constexpr float levelGround = 0.999F;
/// An overlap shallower than this is a touch.
constexpr double touchDepth = 1e-5;
constexpr int mostPushes = 6;
/// A capsule no higher than this over a slope was standing on it.
constexpr double standingGap = 0.12;
constexpr DVec3 upwards{0, 1, 0};

DVec3 horizontal(DVec3 vector) { return {vector.x, 0, vector.z}; }

/// One move of a capsule among the shapes that can block it. It goes in strides of half its radius, so that
/// nothing is ever skipped, and after each one it is pushed out of what it has entered.
class Walk {
 public:
  Walk(NarrowPhase& tests, Shape capsule, float stepHeight, std::vector<const Shape*> obstacles)
      : tests_(tests), capsule_(capsule), stepHeight_(stepHeight), obstacles_(std::move(obstacles)) {}

  DVec3 center() const { return capsule_.center; }

  void go(DVec3 displacement, std::vector<DVec3>& trail) {
    const bool beganFree = pushOut({});
    const int strides = static_cast<int>(std::ceil(2 * glm::length(displacement) / capsule_.radius()));
    for (int taken = 0; taken < strides; ++taken) {
      const DVec3 before = capsule_.center;
      const DVec3 stride = displacement / (1.0 * strides);
      capsule_.center += stride;
      if (!pushOut(stride) && beganFree) capsule_.center = before;
      trail.push_back(capsule_.center);
    }
  }

  /// Comes down onto a slope that `displacement` has just walked off.
  void followSlope(DVec3 displacement) {
    const double halfHeight = capsule_.halfSize.y;
    for (const Shape* obstacle : obstacles_) {
      const auto ground = tests_.cast(capsule_.center, -upwards, halfHeight + stepHeight_, *obstacle);
      if (!ground || ground->normal.y < steepestGround || ground->normal.y > levelGround) continue;
      const double fellAway = glm::dot(DVec3(ground->normal), horizontal(displacement)) / ground->normal.y;
      const double gap = ground->distance - halfHeight;
      if (fellAway <= 0 || gap > fellAway + standingGap) continue;
      capsule_.center.y -= gap;
      pushOut(displacement);
    }
  }

 private:
  struct Overlap {
    Contact contact;
    const Shape* obstacle = nullptr;
  };

  /// False when the capsule is wedged.
  bool pushOut(DVec3 stride) {
    for (int push = 0; push < mostPushes; ++push) {
      const Overlap overlap = deepestOverlap();
      if (overlap.obstacle == nullptr) return true;
      capsule_.center += wayOut(overlap, stride);
    }
    return deepestOverlap().obstacle == nullptr;
  }

  Overlap deepestOverlap() const {
    Overlap deepest{.contact = {.distance = touchDepth}};
    for (const Shape* obstacle : obstacles_) {
      const auto contact = tests_.overlap(capsule_, *obstacle);
      if (contact && contact->distance > deepest.contact.distance) deepest = {*contact, obstacle};
    }
    return deepest;
  }

  /// Straight up from ground and steps, so that they cost no speed; straight back from walls, so that none is climbed.
  DVec3 wayOut(const Overlap& overlap, DVec3 stride) const {
    const DVec3 normal(overlap.contact.normal);
    const double depth = overlap.contact.distance;
    if (normal.y >= steepestGround || isStep(overlap, stride)) return upwards * lift(normal, depth);
    if (normal.y <= -steepestGround) return normal * depth;
    const DVec3 away = horizontal(normal);
    return away * (depth / glm::dot(away, away));
  }

  /// How far the lower cap must rise to rest on the point that it touches.
  double lift(DVec3 normal, double depth) const {
    const double radius = capsule_.radius();
    if (depth >= radius) return depth / normal.y;
    const DVec3 fromPoint = normal * (radius - depth);
    const DVec3 aside = horizontal(fromPoint);
    return std::sqrt(radius * radius - glm::dot(aside, aside)) - fromPoint.y;
  }

  /// A low edge ahead, with ground on top of it.
  bool isStep(const Overlap& overlap, DVec3 stride) const {
    constexpr double inset = 0.02;
    const DVec3 normal(overlap.contact.normal);
    if (normal.y <= 0 || glm::dot(horizontal(normal), stride) >= 0) return false;
    const DVec3 toPoint = -normal * (capsule_.radius() - overlap.contact.distance);
    const double heightBeforeSinking = capsule_.radius() + toPoint.y + std::min(stride.y, 0.0);
    if (heightBeforeSinking > stepHeight_ + touchDepth) return false;
    const DVec3 point = capsule_.center - upwards * double{capsule_.halfSpine()} + toPoint;
    const DVec3 aboveTop = point + (upwards * 4.0 - glm::normalize(horizontal(normal))) * inset;
    const auto top = tests_.cast(aboveTop, -upwards, stepHeight_, *overlap.obstacle);
    return top && top->normal.y >= steepestGround;
  }

  NarrowPhase& tests_;
  Shape capsule_;
  float stepHeight_;
  std::vector<const Shape*> obstacles_;
};

}  // namespace

void CharacterController::onEnable() {
  CapsuleCollider::onEnable();
  physics().controllers_.push_back(this);
}

void CharacterController::onDisable() {
  std::erase(physics().controllers_, this);
  trail_.clear();
  CapsuleCollider::onDisable();
}

void CharacterController::move(Vec3 displacement) {
  if (!running()) return;
  Physics& world = physics();
  const Shape start = shape();
  const Bounds swept = start.bounds().joined(start.at(start.center + DVec3(displacement)).bounds());
  // Room for being lifted, lowered or pushed aside on the way.
  const Vec3 margin(start.radius(), stepHeight + glm::length(displacement), start.radius());

  std::vector<const Shape*> obstacles;
  for (const BroadPhase::Proxy* near : world.broadPhase_.near({swept.min - margin, swept.max + margin})) {
    const Object& other = near->collider->object();
    if (near->collider->trigger || !world.layersCollide(object().layer(), other.layer())) continue;
    if (!other.isUnder(object())) obstacles.push_back(&near->shape);
  }

  Walk walk(world.narrowPhase_, start, stepHeight, std::move(obstacles));
  walk.go(DVec3(displacement), trail_);
  if (displacement.y <= 0) walk.followSlope(DVec3(displacement));
  if (walk.center() == start.center) return;
  object().setPosition(Vec3(object().placement().origin + (walk.center() - start.center)));
}

}  // namespace trevant
