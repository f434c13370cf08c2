#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace trevant::cast {

/// In degrees, and the same for either side.
struct Arm {
  /// Forward; an arm that is spread level with the shoulder rolls instead.
  float swing = 0;
  float spread = 12;
  float bend = 12;
  /// Round the body towards its front.
  float across = 0;
  /// Turns the elbow's bend from forwards towards the body, or away from it below 0.
  float twist = 0;
};

struct Leg {
  float swing = 0;
  float bend = 0;
  /// Toes down; at 0 the sole is level.
  float toe = 0;
  float spread = 3;
  /// Knee outwards.
  float turnOut = 6;
};

/// One key pose of a figure. Euler angles: x bows, y turns to its right, z tilts to its left.
struct Stance {
  /// The whole figure, with its board.
  Vec3 at{};
  Vec3 turn{};
  /// Of the board, or of the lower sole, above the ground.
  float lift = 0;
  /// Of the hips above the lift; left out, the lower sole decides.
  std::optional<float> height;
  Vec3 hips{};
  Vec3 chest{};
  Vec3 head{};
  Arm leftArm;
  Arm rightArm;
  Leg leftLeg;
  Leg rightLeg;
  /// How far hair, cape and tail stream backwards, and swing to the right.
  float wind = 0;
  float sway = 0;
  /// 1 as modelled.
  float eyes = 1;
  float mouth = 1;
  bool frown = false;
  /// Above 0 stretches the figure, below 0 squashes it.
  float stretch = 0;

  /// Left for right; the figure stays where it is.
  Stance mirrored() const;
  /// A copy that `change` has altered.
  template <class Change>
  Stance with(Change change) const {
    Stance changed = *this;
    change(changed);
    return changed;
  }
  Stance placed(Vec3 place, float yaw) const;
};

}  // namespace trevant::cast
