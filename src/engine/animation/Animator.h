#pragma once

#include <string_view>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorController.h"

namespace trevant {

/// Runs a controller on its object's tree. Parameters need no declaration and start at 0. Disabling the
/// animator takes it back to the entry state.
class Animator final : public Animated {
 public:
  explicit Animator(ControllerPtr controller = nullptr);

  float speed = 1;
  /// The descendant that `lookAt` turns.
  std::string lookAtBone;
  /// How far it may turn away from its pose, in degrees.
  float lookAtLimit = 60;

  const ControllerPtr& controller() const { return controller_; }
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
  /// The state that is already playing, or being faded to, goes on.
  void crossFade(std::string_view state, float seconds);
  /// During a fade, the state that is being left.
  bool isCurrent(std::string_view state) const;
  /// The state that a fade is going to.
  bool isNext(std::string_view state) const;
  /// Of the current state: 1 at the end of its clip, counting on in a loop.
  float normalizedTime() const;
  /// The controller's clips, overrides applied.
  std::vector<ClipPtr> clips() const;

  /// Turns `lookAtBone` towards a point of the world after posing; weight 0 switches that off.
  void lookAt(Vec3 target, float weight);

  void onDisable() override;

 private:
  struct Parameter {
    std::string name;
    int value = 0;
    bool trigger = false;
  };
  /// A transition out of the present state, with its names looked up.
  struct Exit {
    const Transition* transition;
    const AnimatorState* to;
    std::vector<std::size_t> parameters;
  };

  void advance(float seconds) override;
  std::size_t parameterIndex(std::string_view name);
  const AnimatorState* findState(std::string_view name) const;
  /// A missing state is an error line.
  const AnimatorState* requireState(std::string_view name) const;
  bool leaving() const { return previous_ != nullptr && fading(); }
  void enterEntryState();
  void enter(const AnimatorState& state, float fadeSeconds);
  void listExits();
  bool isOpen(const Exit& exit) const;
  void takeOpenExit();
  void turnLookAtBone();

  ControllerPtr controller_;
  std::vector<Parameter> parameters_;
  const AnimatorState* state_ = nullptr;
  const AnimatorState* previous_ = nullptr;
  std::vector<Exit> exits_;

  Vec3 lookAtTarget_{};
  float lookAtWeight_ = 0;
  Handle<Object> looker_;
  /// The looking bone as its clip left it.
  std::optional<Quat> lookerPose_;
};

}  // namespace trevant
