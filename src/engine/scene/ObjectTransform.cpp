/*
 * Derives world placements from local position, rotation and scale. Setters store the local value
 * and mark the object and its descendants stale; `placement` recomputes on the next read, parents
 * first, and keeps the result. Moves in the world also pass through `rememberPose`, from which
 * `drawPlacement` blends between two fixed steps.
 */
#include "engine/core/GameTime.h"
#include "engine/scene/Object.h"

namespace trevant {
namespace {

/// Nothing travels this far in one fixed step: such a move is a teleport, and is not interpolated.
constexpr float teleportDistance = 4;

// Scaling the columns applies the scale along the object's own axes, before the rotation. Origins
// stay in double precision.
Placement compose(const Placement* parent, DVec3 position, Quat rotation, Vec3 scale) {
  Mat3 basis = glm::mat3_cast(rotation);
  basis[0] *= scale.x;
  basis[1] *= scale.y;
  basis[2] *= scale.z;
  if (parent == nullptr) return {basis, position};
  return {parent->basis * basis, parent->origin + glm::dmat3(parent->basis) * position};
}

}  // namespace

Object& Object::setLocalPosition(Vec3 position) {
  if (position == localPosition_) return *this;
  rememberPose();
  localPosition_ = position;
  markMoved();
  return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return *this;
  rememberPose();
  // Products of rotations, as in `rotate`, gather rounding errors; normalizing keeps `conjugate` a
  // true inverse.
  localRotation_ = glm::normalize(rotation);
  markMoved();
  return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
  if (scale == localScale_) return *this;
  // Scale is not interpolated, so no pose is remembered.
  localScale_ = scale;
  markMoved();
  return *this;
}

Quat Object::rotation() const { return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Object::worldScale() const { return parent_ != nullptr ? parent_->worldScale() * localScale_ : localScale_; }

Object& Object::setPosition(Vec3 position) {
  return setLocalPosition(parent_ != nullptr ? parent_->toLocal(position) : position);
}

Object& Object::setRotation(Quat rotation) {
  return setLocalRotation(parent_ != nullptr ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::toLocal(Vec3 world) const {
  const Placement& place = placement();
  // A basis flattened by a zero scale has no inverse; the answer is then the local origin.
  if (glm::determinant(place.basis) == 0) return {};
  // Subtracts in double before narrowing, which keeps small offsets exact far from the world's
  // origin.
  return glm::inverse(place.basis) * Vec3(DVec3(world) - place.origin);
}

const Placement& Object::placement() const {
  if (placementStale_) {
    placement_ =
        compose(parent_ != nullptr ? &parent_->placement() : nullptr, localPosition_, localRotation_, localScale_);
    placementStale_ = false;
  }
  return placement_;
}

const Placement& Object::drawPlacement() const {
  const Placement& settled = placement();
  const GameTime& time = gameTime();
  if (drawnInFrame_ == time.frame()) return drawsBetweenSteps_ ? drawPlacement_ : settled;
  drawnInFrame_ = time.frame();

  // Also refreshes the parent's `drawsBetweenSteps_`, so it must come before that flag is read
  // below.
  const Placement* parentPlacement = parent_ != nullptr ? &parent_->drawPlacement() : nullptr;
  // Zero stands for no move in a fixed step. A move of 3 units glides, one of 5 snaps.
  const bool gliding = movedInStep_ != 0 && movedInStep_ == time.step() &&
                       glm::distance(previousPosition_, localPosition_) < teleportDistance;
  drawsBetweenSteps_ = gliding || (parent_ != nullptr && parent_->drawsBetweenSteps_);
  if (!drawsBetweenSteps_) return settled;
  if (gliding) {
    const float fraction = time.stepFraction();
    // From x = 0 to x = 2, a fraction of 0.25 draws at 0.5.
    drawPlacement_ =
        compose(parentPlacement, glm::mix(DVec3(previousPosition_), DVec3(localPosition_), double{fraction}),
                glm::slerp(previousRotation_, localRotation_, fraction), localScale_);
  } else {
    // Only an ancestor glides: this object keeps its settled local pose and follows.
    drawPlacement_ = compose(parentPlacement, localPosition_, localRotation_, localScale_);
  }
  return drawPlacement_;
}

void Object::rememberPose() {
  if (!inWorld_) return;
  const GameTime& time = gameTime();
  // A move outside the fixed step records 0, which ends any glide.
  const std::uint64_t step = time.inFixedStep() ? time.step() : 0;
  // Further moves in the same step keep the first pose: going from 1 to 2 to 3 still glides from
  // 1.
  if (std::exchange(movedInStep_, step) == step) return;
  previousPosition_ = localPosition_;
  previousRotation_ = localRotation_;
}

// A stale object has only stale descendants, which have all been told.
void Object::markMoved() {
  if (std::exchange(placementStale_, true)) return;
  // Makes `drawPlacement` compute again, even if it has already answered in this frame.
  drawnInFrame_ = neverDrawn;
  if (watchesMoves_) {
    for (const auto& component : components_) {
      if (component->running_ && (component->hooks_ & Component::movedHook) != 0) component->onMoved();
    }
  }
  for (const auto& child : children_) child->markMoved();
}

}  // namespace trevant
