#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

class AnimationClip;
class Animator;
class Game;
class PlayerController;
class Renderer;
class SpriteRenderer;

/// The guard: it trails the character, closes in after a stumble and runs in for the catch.
class GuardController final : public Component {
 public:
  /// Each is played as the animator state of the clip's name; the catch has a second state, that name and "2".
  struct GuardAnimations {
    using Clip = std::shared_ptr<const AnimationClip>;
    Clip waitAnimation;
    Clip InitGameAnimation;
    Clip loseAnimation;
    Clip loseBusMovil;
    Clip runAnimation;
    Clip jumpAnimation;
    Clip crouchAnimation;
    Clip turnAnimation;
    Clip atrapaAnimation;
  };

  /// While it chases, the guard stands this far below the ground.
  static constexpr float footDepth = 0.2F;

  // Set by the template.
  Handle<Animator> _animation;
  float Height = 0;
  float LateralSpeed = 0;
  GuardAnimations _guardAnimations;
  LayerMask _layerObstacles = 0;
  /// This component sets its rotation: no clip may.
  Handle<Object> _body;
  std::vector<Handle<Renderer>> _bodyRenderers;
  /// Lies flat in the template; it is put under `_shadowTransform` in each step.
  Handle<SpriteRenderer> _shadow;
  Handle<Object> _shadowTransform;
  /// What stops a driving bus.
  Handle<Object> HandTransform;

  // Written by the run controller.
  bool GameStarted = false;
  bool PlayerCollided = false;
  bool FrontMovilBusCollided = false;
  bool AnimationLose2 = false;
  bool InFracturedHole = false;

  void Init();
  void setPlay();
  void setLose() { _lose = true; }
  bool lost() const { return _lose; }

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  void findPlayer();
  void probeGround();
  void showRenderers(bool show);
  void updateShadow();
  void updateSpeeds();
  float chaseSpeed(float gap);
  void updateJump();
  void applyGravity();
  void move();
  void animate();
  void mirror(eCharacterState state);

  Handle<Game> _game;
  Handle<Object> _playerTransform;
  Handle<PlayerController> _playerController;
  Handle<Object> _camara;
  eCharacterState _guardState = eCharacterState::changeAnimation;
  float _runSpeed = 0;
  float _playerNearTimmer = 0;
  float _targetPositionZ = 0;
  float _verticalSpeed = 0;
  float _lateralSpeed = 0;
  float _forwardSpeed = 0;
  float _deltaTime = 0;
  Vec3 _contactPoint{};
  float _jumpPosition = 0;
  float _jumpVelocity = 0;
  float _initialWaitTimer = 0;
  float _animationTimmer = 0;
  bool _lose = false;
  bool _isGrounded = false;
  bool _isNear = true;
  bool _jump = false;
  bool _jumping = false;
  bool _renderersActive = true;
};

}  // namespace trevant
