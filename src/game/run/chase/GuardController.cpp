/*
 * Runs the guard behind the character in fixed steps. `Init` resets the chase, `setPlay` starts
 * it, and `setLose` turns it into the run for the catch. Each step probes the ground, works out
 * the speeds, the jump and gravity, moves by the result and then copies the character's animation
 * state. The order matters: the later stages read the ground contact and the three speeds that the
 * earlier ones have just written.
 */
#include "game/run/chase/GuardController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"
#include "game/run/track/Pits.h"

namespace trevant {
namespace {

// Seconds after `Init` in which the guard does not run forward.
constexpr float initialWait = 0.5F;
/// Nearer to the camera than this, the guard would fill the picture.
constexpr float visibleFrom = 5;
constexpr float shadowHeight = 0.1F;
// Speed per unit of gap: a gap of 2 gives a speed of 20, which shrinks as the guard arrives.
constexpr float catchRate = 10;
/// Shares of the character's speed.
constexpr float holdingSpeed = 0.999F;
constexpr float fallingBackSpeed = 0.9F;
constexpr float closingSpeed = 1.25F;
constexpr float waitingSpeed = 0.1F;
constexpr float fractureJumpSpeed = 7.5F;
// A guard that has lost keeps falling in a fracture down to this height before it is drawn to the
// character's.
constexpr float fractureFloor = -4;
constexpr float underTheStreet = -10;
constexpr float rescueRayLength = 15;
constexpr float mirrorInterval = 0.5F;
constexpr float fadeTime = 0.15F;
constexpr float lookAtHeight = 1.25F;

}  // namespace

void GuardController::awake() {
  _game = Game::Instance();
  if (_game) _runSpeed = _game->BaseRunSpeed;
}

void GuardController::start() {
  findPlayer();
  _camara = findByTag(tags::MainCamera);
}

void GuardController::findPlayer() {
  if (!_game) return;
  _playerTransform = _game->getPlayer();
  _playerController = _game->getPlayerController();
}

void GuardController::Init() {
  GameStarted = _lose = FrontMovilBusCollided = false;
  _playerNearTimmer = _verticalSpeed = _lateralSpeed = _targetPositionZ = 0;
  _initialWaitTimer = initialWait;
  _forwardSpeed = _game->BaseRunSpeed * _game->getRunSpeedFactor();
  // Differs from the states that `mirror` handles, so the next step starts the matching clip
  // without waiting for the interval.
  _guardState = eCharacterState::changeAnimation;
  _isNear = true;
  showRenderers(true);
}

void GuardController::setPlay() {
  Init();
  GameStarted = true;
}

void GuardController::fixedUpdate() {
  // The character may not exist yet; the guard stands still and looks again in the next step.
  if (!_playerTransform) {
    findPlayer();
    return;
  }
  _deltaTime = gameTime().delta();
  _playerNearTimmer = std::max(_playerNearTimmer - _deltaTime, 0.0F);
  probeGround();
  showRenderers(object().position().z - _camara->position().z > visibleFrom);
  updateShadow();
  if (_lose) {
    // A trigger does not push, so the guard can run right up to the character.
    if (const auto collider = object().get<Collider>()) collider->trigger = true;
    _targetPositionZ = _playerController->TargetPositionZ;
  }
  updateSpeeds();
  updateJump();
  applyGravity();
  move();
  animate();
}

void GuardController::probeGround() {
  constexpr float length = 1.2F;
  // The ray reaches from 1 above the guard's origin to 0.2 below it. On a street at height 0 the
  // guard stands at -0.2, so the ray runs from 0.8 to -0.4 and meets the street on its way.
  const Ray ray{object().position() + Vec3(0, 1, 0.25F), axis::down};
  const auto carries = [this](const RayHit& hit) { return &hit.object() != &object() && !isFracture(hit); };
  auto ground = physics().raycast(ray, length, _layerObstacles);
  // The nearest hit may be the guard itself or a fracture, which does not carry it. Only then are
  // all hits fetched and the first that carries taken.
  if (ground && !carries(*ground)) {
    const auto hits = physics().raycastAll(ray, length, _layerObstacles);
    const auto highest = std::ranges::find_if(hits, carries);
    ground = highest == hits.end() ? std::nullopt : std::optional(*highest);
  }
  _isGrounded = ground.has_value();
  // Keeps its old value in the air; `move` reads it only while the guard is grounded.
  if (ground) _contactPoint = ground->point + axis::down * footDepth;
}

void GuardController::showRenderers(bool show) {
  if (std::exchange(_renderersActive, show) == show) return;
  for (const auto& renderer : _bodyRenderers) renderer->setEnabled(show);
}

void GuardController::updateShadow() {
  if (!_shadow) return;
  _shadow->tint.a = blend(_shadow->tint.a, _isGrounded ? 1.0F : 0.0F, _deltaTime);
  const Vec3 anchor = _shadowTransform->position();
  // In the chase the origin is below the ground by `footDepth`, which is added back. In the catch
  // the guard takes the character's own height, so nothing is added.
  const float feet = object().position().y + (_lose ? 0 : footDepth);
  _shadow->object().setPosition({anchor.x, feet + shadowHeight, anchor.z});
}

void GuardController::updateSpeeds() {
  const Vec3 guard = object().position();
  const Vec3 player = _playerTransform->position();
  if (_lose) {
    _body->setLocalRotation(noRotation);
    _lateralSpeed = catchRate * (player.x - guard.x);
    _forwardSpeed = catchRate * (_targetPositionZ - guard.z);
  } else if (GameStarted) {
    // The added 1 keeps the direction from becoming zero when both stand at the same place. The
    // lower limit of 0 keeps the guard facing forward even when it is ahead.
    _body->setRotation(lookRotation({player.x - guard.x, 0, std::max(player.z - guard.z, 0.0F) + 1}));
    _lateralSpeed = LateralSpeed * (player.x - guard.x);
    _forwardSpeed = chaseSpeed(player.z - guard.z);
  } else {
    _lateralSpeed = _forwardSpeed = _verticalSpeed = 0;
  }
  if (_initialWaitTimer > 0) {
    _initialWaitTimer -= _deltaTime;
    _forwardSpeed = 0;
  }
}

float GuardController::chaseSpeed(float gap) {
  const float playerSpeed = _playerController->getForwardVelocity();
  if (gap < 0) return waitingSpeed;
  if (_playerNearTimmer > 0) return holdingSpeed * playerSpeed;
  if (gap < _game->GuardMinDistance) {
    PlayerCollided = false;
    // The timer starts only on entering the near range. It cannot start again until the guard has
    // been between the two distances, so after the hold the guard falls back.
    if (!std::exchange(_isNear, true)) _playerNearTimmer = _game->GuardNearMaxTimer;
    return fallingBackSpeed * playerSpeed;
  }
  const float runSpeed = _runSpeed * _game->getRunSpeedFactor();
  if (gap >= _game->GuardMaxDistance) return runSpeed;
  _isNear = false;
  return PlayerCollided ? closingSpeed * playerSpeed : fallingBackSpeed * runSpeed;
}

void GuardController::updateJump() {
  const float z = object().position().z;
  const auto jumpAt = [this](float position, float velocity) {
    _jump = true;
    _jumpPosition = position;
    _jumpVelocity = velocity;
  };
  const float rise = _playerController->getVerticalVelocity();
  // A pending jump is not overwritten, so the place where the character was first seen rising is
  // kept. If that is z 100, a guard at 94 runs on and takes off once it is past 100.
  if (rise > 0 && !_jump && _playerController->CharacterState != eCharacterState::JetPackJumping) {
    jumpAt(_playerTransform->position().z, rise);
  }
  if (_jump && z > _jumpPosition) {
    _jump = false;
    _jumping = true;
    _verticalSpeed = _jumpVelocity;
  }
  // The take-off point is the guard's own place, so it jumps in a later step, as soon as it has
  // moved forward.
  if (InFracturedHole && !_jumping) jumpAt(z, fractureJumpSpeed);
}

void GuardController::applyGravity() {
  const float y = object().position().y;
  const bool fallingIntoFracture = InFracturedHole && y > fractureFloor;
  if (_lose && !fallingIntoFracture) {
    _verticalSpeed = catchRate * (_playerTransform->position().y - y);
  } else if (_lose || _jumping || !_isGrounded) {
    _verticalSpeed -= Common::cGravity * _deltaTime;
    // While the guard rises, the ground may still be within the probe's reach. The flag keeps
    // `move` from putting it back down, and is dropped when the fall begins so that it can land.
    if (_verticalSpeed < 0) _jumping = false;
  } else {
    _verticalSpeed = 0;
  }
}

void GuardController::move() {
  const float playerZ = _playerTransform->position().z;
  const float farthestZ = playerZ - _game->GuardMaxDistance;
  Vec3 to = object().position() + Vec3(_lateralSpeed, _verticalSpeed, _forwardSpeed) * _deltaTime;
  if (!_lose && _isGrounded && !_jumping) {
    to.y = _contactPoint.y;
  } else if (!_lose && to.y < underTheStreet) {
    // From just under -10 the ray reaches up to nearly 5 and finds the street overhead. The guard
    // is put back on it at the far end of its range, or at height 0 if nothing is hit.
    const auto street = physics().raycast({to, axis::up}, rescueRayLength, _layerObstacles);
    to = {to.x, street ? street->point.y : 0, farthestZ};
  }
  // The guard neither overtakes the character nor drops out of range, whatever its speed.
  to.z = std::clamp(to.z, farthestZ, playerZ);
  object().setPosition(to);
}

void GuardController::animate() {
  _animation->lookAt(_playerTransform->position() + axis::up * lookAtHeight, 1);
  _animationTimmer += _deltaTime;
  // An unchanged state is mirrored again every half second, so that a change in
  // `FrontMovilBusCollided` or `AnimationLose2` still gets through.
  if (_playerController->CharacterState == _guardState && _animationTimmer < mirrorInterval) return;
  _animationTimmer = 0;
  _guardState = _playerController->CharacterState;
  mirror(_guardState);
}

void GuardController::mirror(eCharacterState state) {
  using enum eCharacterState;
  const GuardAnimations& clips = _guardAnimations;
  // A clip that is still fading in counts as on; otherwise the repeated mirroring would start it
  // again.
  const auto isOn = [this](const std::string& name) { return _animation->isCurrent(name) || _animation->isNext(name); };
  const auto fadeTo = [this](const ClipPtr& clip) { _animation->crossFade(clip->name(), fadeTime); };
  switch (state) {
    case Lose: fadeTo(FrontMovilBusCollided ? clips.loseBusMovil : clips.runAnimation); break;
    case Running:
      if (!isOn(clips.runAnimation->name())) fadeTo(clips.runAnimation);
      break;
    case Crouching: fadeTo(clips.crouchAnimation); break;
    case Jumping:
    case Falling: fadeTo(clips.jumpAnimation); break;
    case Wait: _animation->play(clips.waitAnimation->name()); break;
    case InitGame: _animation->play(clips.InitGameAnimation->name()); break;
    case Atrapa: {
      const std::string name = clips.atrapaAnimation->name() + (AnimationLose2 ? "2" : "");
      if (!FrontMovilBusCollided && !isOn(name)) _animation->play(name);
      break;
    }
    // Other states leave the present clip running.
    default: break;
  }
}

}  // namespace trevant
