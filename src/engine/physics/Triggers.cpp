/*
 * Finds, at each step, the pairs of touching colliders of which at least one is a trigger, and
 * reports how they differ from the step before. Controllers are tested along the trail they left,
 * and carried colliders along a straight path worked out from their body's velocity, so that a
 * fast mover does not skip a thin trigger. Both fill `touching_`, which is compared with `inside_`
 * and takes its place before the first notice goes out.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Guarded.h"

namespace trevant {
namespace {

/// Bounds the work for a tiny collider on a fast body.
constexpr float mostPlacesInASweep = 64;

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

/// The elements of `list` that `others` lacks.
template <class T>
std::vector<T> without(const std::vector<T>& list, const std::vector<T>& others) {
  std::vector<T> rest;
  std::ranges::copy_if(list, std::back_inserter(rest), [&](const T& value) { return !contains(others, value); });
  return rest;
}

}  // namespace

void Triggers::step(Physics& physics) {
  touching_.clear();
  for (CharacterController* controller : physics.controllers_) {
    controller->trail_.push_back(controller->shape().center);
    sweep(physics, *controller, controller->trail_);
    controller->trail_.clear();
  }
  for (Collider* collider : physics.carried_) sweepCarried(physics, *collider);

  // Both lists are copies, so a notice that leads to `forget` cannot disturb the loops below.
  const std::vector<Pair> left = without(inside_, touching_);
  const std::vector<Pair> entered = without(touching_, inside_);
  inside_.swap(touching_);
  for (const Pair& pair : left) notifyBoth(pair, &Component::onTriggerExit);
  for (const Pair& pair : entered) notifyBoth(pair, &Component::onTriggerEnter);
}

void Triggers::forget(const Collider& collider) {
  // A pair dropped here that still touches at the next step counts as entered again.
  std::erase_if(inside_,
                [&](const Pair& pair) { return pair.older.get() == &collider || pair.newer.get() == &collider; });
}

void Triggers::sweepCarried(Physics& physics, Collider& mover) {
  const Shape shape = mover.shape();
  const Vec3 moved = mover.carrier_->velocity * GameTime::fixedStep;
  const float thinnest = std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
  // The gaps stay below the thinnest half size until the cap applies: 1 unit moved at 0.25 gives 4
  // + 1 = 5 places, 0.2 apart. A zero size without movement divides to NaN, for which fmin yields
  // the cap.
  const int count = static_cast<int>(std::fmin(glm::length(moved) / thinnest, mostPlacesInASweep)) + 1;
  places_.clear();
  for (int back = 0; back < count; ++back) places_.push_back(shape.center - DVec3(moved) * (1.0 * back / count));
  sweep(physics, mover, places_);
}

void Triggers::sweep(Physics& physics, Collider& mover, std::span<const DVec3> places) {
  const Shape shape = mover.shape();
  Bounds swept = shape.bounds();
  for (const DVec3& place : places) swept = swept.joined(shape.at(place).bounds());

  for (const BroadPhase::Proxy* near : physics.broadPhase_.near(swept)) {
    Collider& other = *near->collider;
    if (!mover.trigger && !other.trigger) continue;
    // Two empty carriers must not count as the same one, or a mover without a body would miss the
    // colliders that have none.
    if (&other.object() == &mover.object() || (mover.carrier_ && mover.carrier_ == other.carrier_)) continue;
    if (!physics.layersCollide(mover.object().layer(), other.object().layer())) continue;
    // Ordered by serial, so two movers that meet give the same pair from either side and are noted
    // once.
    const Pair pair = mover.serial() < other.serial() ? Pair{mover, other} : Pair{other, mover};
    const auto touches = [&](const DVec3& place) {
      return physics.narrowPhase_.overlap(shape.at(place), near->shape).has_value();
    };
    if (!contains(touching_, pair) && std::ranges::any_of(places, touches)) touching_.push_back(pair);
  }
}

void Triggers::notifyBoth(const Pair& pair, Notice notice) {
  // An earlier notice of this step may have switched either side off.
  if (!pair.older || !pair.newer || !pair.older->running() || !pair.newer->running()) return;
  notify(*pair.older, *pair.newer, notice);
  notify(*pair.newer, *pair.older, notice);
}

void Triggers::notify(Collider& receiver, Collider& other, Notice notice) {
  const auto tell = [&](const Object& object) {
    // By index: a component may add another.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
      Component& component = *object.components()[i];
      guarded(component, [&] { (component.*notice)(other); });
    }
  };
  // Kept from before the notices, which may change the collider's carrier.
  const Handle<Body> carrier = receiver.carrier_;
  tell(receiver.object());
  if (carrier && &carrier->object() != &receiver.object()) tell(carrier->object());
}

}  // namespace trevant
