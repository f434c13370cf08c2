#pragma once

#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace trevant {

/// Runs a controller on its object's tree. Parameters need no declaration and start at 0.
class Animator final : public Component {
 public:
  explicit Animator(ControllerPtr controller = nullptr);

  float speed = 1;
  bool unscaledTime = false;
  /// The descendant that `lookAt` turns.
  std::string lookAtBone;

  const ControllerPtr& controller() const;
  /// Keeps the parameters, and the current state when the new controller has one of its name.
  void setController(ControllerPtr controller);

  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const;
  void setInteger(std::string_view parameter, int value);
  int getInteger(std::string_view parameter) const;
  void setTrigger(std::string_view parameter);

  /// Goes to a state at once. The state that is already playing goes on; `restart` begins it again.
  void play(std::string_view state);
  void restart(std::string_view state);
  void crossFade(std::string_view state, float seconds);
  bool isCurrent(std::string_view state) const;
  /// The state that a fade is going to.
  bool isNext(std::string_view state) const;
  /// Of the current state: 1 at the end of its clip, counting on in a loop.
  float normalizedTime() const;
  /// The controller's clips, overrides applied.
  std::vector<ClipPtr> clips() const;

  /// Turns `lookAtBone` towards a point of the world after posing; weight 0 switches that off.
  void lookAt(Vec3 target, float weight);
};

}  // namespace trevant
