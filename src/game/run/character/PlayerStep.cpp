/*
 * Runs the character's fixed step: timers and gear, then ground probes, then a lost or a running
 * branch, then gravity and the move. Both branches set the state and speeds that gravity and the
 * move use, so their order matters. Controls are cleared at the end, so a press acts in one full
 * step.
 */
#include "engine/io/Prefs.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "game/run/Common.h"
#include "game/run/bonus/ABonus.h"
#include "game/run/character/PlayerController.h"
#include "game/run/character/ReadControls.h"

namespace trevant {
namespace {

using enum eCharacterState;

/// How far the character bounces back from a crash.
constexpr float crashRebound = 2;
/// The share of its speed that a stumble leaves the character.
constexpr float stumbleSpeed = 0.35F;
constexpr float bonusFailDelay = 0.2F;
/// A jump counts as landed after more steps on the ground than it takes to leave it.
constexpr int takeOffSteps = 2;
constexpr float bodyTurnRate = 10;

}  // namespace

void PlayerController::fixedUpdate() {
  _deltaTime = gameTime().delta();
  updateTimmers();
  showPowerUpObject();
  // A figure on a screen's stage only poses.
  if (InCharacterSelection) return;

  _isGrounded = checkIsGrounded();
  _isPreGrounded = checkIsPreGrounded();
  showShadow();
  // After a failed bonus stage the character stays frozen here until isBonusStage(false) or Init
  // clears the flag.
  if (losebonus) return;

  if (_lose) {
    lostStep();
  } else if (GameStarted) {
    runningStep();
  }
  // Overrides the smoothed speed and any stumble, so a bonus stage runs at a constant pace.
  if (isBonus && !losebonus) _forwardSpeed = BaseRunSpeed;
  ApplyGravity();
  movePlayer();
  cControls::Reset();
}

void PlayerController::lostStep() {
  CharacterState = InFracturedHole ? Falling : (Atrapado ? Atrapa : Lose);
  if (checkSideCollision() && !_returning) returnPositionX();
  UpdateSmoothedMovementDirection();
  clearMoves();
}

void PlayerController::runningStep() {
  checkFrontCollision();
  // Comes before the next test because it takes FrontCollided away: a crash in a bonus stage fails
  // the stage and sets no rebound.
  const bool stageFailed = isBonus && checkBonusFailed();
  if (FrontCollided) TargetPositionZ = object().position().z - crashRebound;
  // A hit lasts one step, and the next step does not probe, so one wall is not counted on every
  // step.
  SideCollided = !SideCollided && checkSideCollision();
  checkUpCollision();
  if (isBonus) {
    _upCollided = false;
  } else {
    UpdateDoubleTap();
  }
  if (!stageFailed) {
    UpdateSmoothedMovementDirection();
    Jump();
    Crouch();
  }
  settleState();
  if (SideCollided && _turning && !FrontCollided && !_returning) {
    // A speed of 20 drops to 7 and then recovers in updateSpeeds; a board prevents the loss.
    if (BoardTimer <= 0) _forwardSpeed *= stumbleSpeed;
    returnPositionX();
  }
  // Set after settleState so that it is not overwritten. The vertical speed is 0 by now, so
  // noteFalling leaves it alone.
  if (stageFailed) CharacterState = Returning;
  noteFalling();
}

bool PlayerController::checkBonusFailed() {
  const float z = object().position().z;
  // The same z as in the last step means something blocks the way. lastPosition is updated first,
  // whatever the other tests say.
  const bool stuck = z == std::exchange(lastPosition, z) && gameTime().scale >= 1 &&
                     prefs().getInt(Common::keyBonusTutorialFinished) != 0;
  if (!std::exchange(FrontCollided, false) && !stuck) return false;
  losebonus = true;
  if (const auto stage = ABonus::current()) stage->continueGame(bonusFailDelay, false);
  _verticalSpeed = _forwardSpeed = 0;
  _moveLateralDirection = {};
  return true;
}

void PlayerController::settleState() {
  const bool leaping = CharacterState == Jumping || CharacterState == PogoJumping || flying();
  if (_turning && _isGrounded && !_returning && !IsCrouch() && !leaping) CharacterState = Turning;
  if (_crouchTimer == 0 && IsCrouch()) CharacterState = Running;

  _jumpingInGroudCount = _isGrounded && _jumping ? _jumpingInGroudCount + 1 : 0;
  // The first two grounded steps may still belong to the take-off; the third turns the jump into a
  // run.
  const bool landed = _jumpingInGroudCount > takeOffSteps && !flying();
  const bool plainRun = _isGrounded && !_jumping && !_turning && _crouchTimer == 0 && !_returning;
  if (landed || plainRun) CharacterState = Running;
}

// Also ends a flight: once the hang time is over and the character sinks, the state is no longer
// the jetpack's.
void PlayerController::noteFalling() {
  if (_verticalSpeed >= 0 || _inAirTimer > 0 || _isGrounded) return;
  CharacterState = !_isPreGrounded || InFracturedHole ? Falling : PreGround;
}

void PlayerController::movePlayer() {
  const Vec3 velocity =
      axis::forward * _forwardSpeed + axis::up * _verticalSpeed + _moveLateralDirection * _lateralSpeed;
  _controller->move(velocity * _deltaTime);
  if (!GameStarted) {
    _body->setLocalRotation(noRotation);
    return;
  }
  const Vec3 angles = _body->localEuler();
  // An angle of 350 has to be read as -10, or blending towards 0 would turn the body the long way
  // round.
  const Vec3 tilt{signedAngle(angles.x), signedAngle(angles.y), signedAngle(angles.z)};
  _body->setLocalEuler(blend(tilt, _targetRotation, bodyTurnRate * _deltaTime));
}

}  // namespace trevant
