#pragma once

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

/// A trigger that moves the first run's tutorial to a step.
class TutorialTriggers final : public Component {
 public:
  eTutorialState _state = eTutorialState::crouch;

  void onTriggerEnter(Collider& other) override;
};

/// Saves the tutorial as done as soon as it wakes.
class TutorialFinish final : public Component {
 public:
  void awake() override;
};

/// Shows a sign during a few runs only, counted from the first run that meets one.
class ArrowIndicator final : public Component {
 public:
  int numberRunAfterDestroy = 0;
  /// The sign.
  Handle<Object> cartel;

  void awake() override;
};

}  // namespace trevant
