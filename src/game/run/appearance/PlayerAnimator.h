#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

class Animator;
class PlayerController;

/// Turns the state of the character beside it into its animator's parameters and states, in each fixed step.
class PlayerAnimator final : public Component {
 public:
  /// "Estrellas": the stars that circle a dazed character.
  Handle<Object> _estrellas;
  /// The second of the two catches.
  bool AnimationLose2 = false;
  /// The crash of this loss has been played.
  bool IsAlert = false;
  bool GameStarted = false;
  /// "Arranca": the start clip is not to be played.
  bool arrancaPlayer = false;

  void ShowBoard();
  void forceAnimationFirstIdle();
  void playAnimation(std::string_view name);

  void awake() override;
  void fixedUpdate() override;

 private:
  bool checkChangeAnimation();
  bool checkIdleChange();
  void animate();
  void animateRun();
  void animateLoss();
  void animatePose();
  void set(std::initializer_list<std::string_view> parameters, bool value);
  /// One of `count` variants of a pose.
  void drawVariant(int count);
  void showStars(bool show);

  Handle<PlayerController> _playerController;
  Handle<Animator> _animation;
  eCharacterState _lastCharacterState = eCharacterState::changeAnimation;
  eCharacterState _characterState = eCharacterState::Wait;
  float _deltaTime = 0;
  float _deltaChange = 0;
  float _idleTimer = 0;
  bool _idleBase = true;
  bool _firstIdle = true;
  bool isAlertIdle = false;
  bool _fallToCrouchPlayed = false;
  bool _shoesAnimation = false;
};

}  // namespace trevant
