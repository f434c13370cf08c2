#pragma once

#include <vector>

#include "game/run/appearance/BoardController.h"

namespace trevant::cast {

/// How a board is ridden. The soles stand at the board's origin, and stay within 0.4 of it.
enum class RidingStyle {
  surf,     ///< Sideways with bent knees: what a board without overrides gets.
  ski,      ///< Facing forward, feet side by side, tucked.
  seated,   ///< Cross-legged, as on a flying carpet.
  balance,  ///< On one leg, arms spread like wings.
  captain   ///< Upright, one foot forward, a fist on the hip.
};

/// A board's `_animationOverride` for every character.
std::vector<BoardController::AnimationClipOverride> ridingOverrides(RidingStyle style);

}  // namespace trevant::cast
