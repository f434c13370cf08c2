/*
 * Turns the controls and pending pickups into speeds, a state and a tilt for the body. Nothing
 * here moves the character: the step's final move applies _forwardSpeed, _verticalSpeed,
 * _lateralSpeed and _targetRotation. The ground flags have to be probed earlier in the same step,
 * because jumps, crouches and gravity all read them. Steering comes first, then jump and crouch,
 * and gravity last, so that it acts on the vertical speed they chose.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"
#include "game/run/character/ReadControls.h"
#include "game/run/track/Pits.h"
#include "game/services/gameservices/GoogleGameEvents.h"

namespace trevant {
namespace {

using enum eCharacterState;

/// Within this distance of its lane the character has arrived and may change again.
constexpr float inLaneDistance = 1;
constexpr float turnStartDistance = 0.2F;
constexpr float lateralSmoothing = 10;
constexpr float brakeRate = 10;
/// A jump is still taken this far past an edge.
constexpr Vec3 groundJustLeft{0, 0.9F, -2.5F};
// Kept when a running or crouching character has no ground below, so that it starts down at once.
// On the ground ApplyGravity normally replaces it with 0.
constexpr float pressedDownSpeed = -1.5F;
constexpr float ascentSmoothing = 15;
constexpr float flightPitch = 30;
constexpr float pitchPerClimb = 5;
/// Slower than this, a pogo leap floats at half gravity.
constexpr float pogoFloatSpeed = 5;

// Clamping returns the same lane at the edge: 2 + 1 gives 2 again. returnPositionX relies on this
// to notice that there is no lane further out.
eCarril laneBeside(eCarril lane, int side) {
  return static_cast<eCarril>(std::clamp(static_cast<int>(lane) + side, 0, 2));
}

}  // namespace

void PlayerController::UpdateSmoothedMovementDirection() {
  _moveLateralDirection = {};
  if (!InFracturedHole) {
    // Measured before calcLane moves the aim, so the step that accepts a press still steers by the
    // old distance, and the turn shows from the next step.
    const float distance = std::abs(_targetPositionX - object().position().x);
    if (!_lose && distance < inLaneDistance) calcLane();
    steerToLane(distance);
  }
  updateSpeeds();
}

// Left wins when both sides are pressed, unless the character is already in the left lane. The new
// aim is counted from the old aim rather than from the current x, so small steering errors do not
// add up from lane to lane.
void PlayerController::calcLane() {
  const cControls& controls = cControls::flags();
  const int side =
      controls.left && _carril != eCarril::left ? -1 : (controls.right && _carril != eCarril::right ? 1 : 0);
  if (side == 0) return;
  aimAtLane(laneBeside(_carril, side), _targetPositionX + static_cast<float>(side) * Common::cLaneWidth);
  _returning = false;
}

void PlayerController::steerToLane(float distance) {
  const float side = getTurningLeft() ? -1 : 1;
  // Full sideways speed until half a lane width is left, then less and less: a quarter of a lane
  // width gives 0.5. This keeps the character from overshooting its lane.
  const float urge = std::min(2 * distance / Common::cLaneWidth, 1.0F);
  _moveLateralDirection = axis::right * side * (flying() ? urge / 2 : urge);
  if (distance > turnStartDistance && !_turning) {
    _turning = true;
    _targetRotation.y = side * (getJetPackTimer() > 0 ? _rotationAngle.y / 2 : _rotationAngle.y);
    _targetRotation.z = side * _rotationAngle.z;
  }
  // The turn ends here and the body rights itself, while steering still covers the last unit.
  // Clearing _returning lets the next side hit send the character back again.
  if (distance < inLaneDistance && _turning) {
    _turning = _returning = false;
    _targetRotation.y = _targetRotation.z = 0;
  }
}

// The jetpack's factor holds while the character climbs or hovers and ends once it sinks faster
// than 1.
void PlayerController::updateSpeeds() {
  float speed = BaseRunSpeed * game_->getRunSpeedFactor();
  if (flying() && _verticalSpeed > -1) speed *= game_->JetPackSpeedFactor;
  if (!GameStarted || IsMovinBack) {
    _forwardSpeed = _lateralSpeed = 0;
  } else if (_lose) {
    _lateralSpeed = speed;
    // The speed is ten times the distance left and may be negative. Two units past the target it
    // is -20, which eases off as the character slides back.
    _forwardSpeed = brakeRate * (TargetPositionZ - object().position().z);
  } else {
    _forwardSpeed = blend(_forwardSpeed, speed, Common::cSpeedSmoothing * _deltaTime);
    _lateralSpeed = blend(_lateralSpeed, speed / 2, lateralSmoothing * _deltaTime);
  }
}

// Sends the character back towards the lane it came from. Hit on the way from the centre to the
// right lane, it aims one lane width to the left again. After a loss the state is left to
// lostStep.
void PlayerController::returnPositionX() {
  const int side = getTurningLeft() ? 1 : -1;
  const eCarril lane = laneBeside(_carril, side);
  // There is no lane beyond the outer ones to return to.
  if (lane != _carril) aimAtLane(lane, _targetPositionX + static_cast<float>(side) * Common::cLaneWidth);
  _returning = true;
  if (_isGrounded && !_lose) CharacterState = Returning;
}

// Pickups come before the button and need no ground. A press made in the air is remembered in
// _jumpWhenGrounded and tried again on each running step until a take-off clears it.
void PlayerController::Jump() {
  _jumpTurn = false;
  if (InFracturedHole) return;
  const cControls& controls = cControls::flags();
  _jumpTurn = _isPreGrounded && (controls.left || controls.right);
  // The speed that gravity uses up over the given height: for height 2 and gravity 25 it is the
  // root of 100, so 10.
  const auto speedToReach = [this](float height) { return std::sqrt(2 * height * Gravity); };

  if (PogoJump) {
    takeOff(PogoJumping, speedToReach(PogoJumpHeight), MaxPogoJumpTimer);
  } else if (PogoBonus) {
    takeOff(PogoJumping, speedToReach(pogoBonusHeight), maxPogoBonusTimer);
  } else if (JetpackJump) {
    _jetpackInitialPosition = object().position().y;
    takeOff(JetPackJumping, 0, MaxJetpackJumpTimer);
  } else if ((controls.up || _jumpWhenGrounded) && !flying()) {
    _jumpWhenGrounded = true;
    if (!canJump()) return;
    const bool withShoes = ShoesTimer > 0;
    takeOff(withShoes ? ShoesJumping : Jumping, speedToReach(withShoes ? ShoesJumpHeight : JumpHeight), 0);
    if (withShoes) GoogleGameEvents::JumpBoots();
    MissionManager::Instance()->AddJump();
  }
}

// A pit behind the character is no edge to jump from, so it does not count.
bool PlayerController::canJump() const {
  if (_isGrounded) return true;
  const auto behind = probe(groundJustLeft, axis::down, 1);
  return behind && !isPit(*behind);
}

// Drops the other pickups too: with a pogo and a jetpack pending in one step, the pogo is used and
// the jetpack lost. bounce calls leaveGround directly to keep them.
void PlayerController::takeOff(eCharacterState state, float verticalSpeed, float hangTime) {
  leaveGround(state, verticalSpeed, hangTime);
  PogoJump = PogoBonus = JetpackJump = false;
}

void PlayerController::leaveGround(eCharacterState state, float verticalSpeed, float hangTime) {
  CharacterState = state;
  _verticalSpeed = verticalSpeed;
  _inAirTimer = hangTime;
  _jumping = true;
  _jumpingReachedApex = false;
  // A count left from the last landing would take this take-off for a landing too.
  _jumpingInGroudCount = 0;
  _jetpackAscendTimmer = 0;
  _jumpWhenGrounded = CrouchWhenGrounded = false;
}

// It has to be a jump: a running or crouching character is pressed back to the ground at once. A jetpack or pogo
// stick taken in the same step is left to the jump step that follows the probes.
bool PlayerController::bounce(float verticalSpeed) {
  if (flying()) return false;
  BoardTimer = _crouchTimer = 0;
  leaveGround(Jumping, verticalSpeed, 0);
  return true;
}

// In the air a press cuts the hang time, forces a dive and is remembered until landing. Since min
// keeps the faster fall, -12 stays -12 when InAirDownSpeed is 8.
void PlayerController::Crouch() {
  const bool wantsCrouch = (cControls::flags().down && !IsCrouch()) || CrouchWhenGrounded;
  if (flying() || !wantsCrouch) return;
  CrouchWhenGrounded = !_isGrounded;
  if (!_isGrounded) {
    _inAirTimer = 0;
    _verticalSpeed = std::min(_verticalSpeed, -InAirDownSpeed);
    return;
  }
  CharacterState = Crouching;
  _crouchTimer = MaxCrouchTimer;
  _jumping = false;
  _jumpingReachedApex = true;
  MissionManager::Instance()->AddCrouch();
}

void PlayerController::ApplyGravity() {
  if (_upCollided || IsCrouch() || CharacterState == Running) {
    _jumpingReachedApex = true;
    _verticalSpeed = pressedDownSpeed;
  }
  // Past the apex the character stands on the ground or hangs in the air until its hang time is
  // used up, then falls. _jumpTurn lets gravity act even on the ground.
  if (_jumpingReachedApex) {
    _inAirTimer = std::max(_inAirTimer - _deltaTime, 0.0F);
    if ((_isGrounded || _inAirTimer > 0) && !_jumpTurn) {
      _verticalSpeed = 0;
      _jumping = false;
      return;
    }
  }
  if (flying() && !_jumpingReachedApex && !_lose) {
    ascend();
  } else {
    _targetRotation.x = 0;
  }
  if (CharacterState == PogoJumping && std::abs(_verticalSpeed) < pogoFloatSpeed) {
    _verticalSpeed -= Gravity / 2 * _deltaTime;
  } else if (!_isGrounded) {
    _verticalSpeed -= Gravity * _deltaTime;
  }
}

// Follows the curve from the take-off height to JetpackJumpHeight, which is a world height and not
// a gain. From 2 to 12, a share of 0.5 aims at 7. The gap divided by the step's time is the speed
// that would close it at once, and blending softens that. Resetting the timer at the end also
// stops obstacles from being switched off.
void PlayerController::ascend() {
  if (_jetpackAscendTimmer > game_->MaxJetPackAcsendTime) {
    _verticalSpeed = _jetpackAscendTimmer = _targetRotation.x = 0;
    _jumpingReachedApex = true;
    return;
  }
  const float share = _jetpackMotion.at(_jetpackAscendTimmer / game_->MaxJetPackAcsendTime);
  const float targetY = _jetpackInitialPosition + share * (JetpackJumpHeight - _jetpackInitialPosition);
  _verticalSpeed = blend(_verticalSpeed, (targetY - object().position().y) / _deltaTime, ascentSmoothing * _deltaTime);
  // The body leans forward at 30 degrees when level and less while climbing: 20 at speed 2,
  // upright at 6.
  _targetRotation.x = flightPitch - pitchPerClimb * _verticalSpeed;
  _jetpackAscendTimmer += _deltaTime;
}

}  // namespace trevant
