#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace trevant {

/// A test of one parameter. Bools are 0 and 1; a trigger is cleared by the transition that it starts.
struct Condition {
  std::string parameter;
  int equals = 1;
};

struct Transition {
  /// Empty: from any other state.
  std::string from;
  std::string to;
  std::vector<Condition> when;
  float fadeSeconds = 0.15F;
  /// Not before this fraction of the clip has played.
  std::optional<float> exitTime;
};

struct AnimatorState {
  std::string name;
  /// May be none: the state then writes nothing.
  ClipPtr clip;
  float speed = 1;
  /// `Animator::play` enters the state at once, but the pose takes this long to follow.
  float settleSeconds = 0;
};

/// A state machine over clips; the first state is the entry. With a `base` it is an override controller: the
/// base's machine with some clips, keyed by their names, replaced.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<Transition> transitions;
  std::shared_ptr<const AnimatorController> base;
  std::map<std::string, ClipPtr, std::less<>> overrides;

  /// The controller that holds the states and transitions.
  const AnimatorController& machine() const { return base ? base->machine() : *this; }
  /// What plays in a state of the machine, overrides applied.
  ClipPtr clipOf(const AnimatorState& state) const {
    const auto replaced = state.clip ? overrides.find(state.clip->name()) : overrides.end();
    if (replaced != overrides.end()) return replaced->second;
    return base ? base->clipOf(state) : state.clip;
  }
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

inline ControllerPtr share(AnimatorController controller) {
  return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace trevant
