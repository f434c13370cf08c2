/*
 * Each fixed step copies the character's state, decides whether anything has to be applied, and if
 * so passes it through the run, loss and pose steps, which set animator parameters or play states
 * directly. Running states are applied on a change and again at intervals, while the poses Reward,
 * Idle and ShowBoard follow a slower clock of their own. The buffered crouch and the shoes can
 * force an update without a state change. The flags that mark a clip as played keep these repeats
 * from starting it again.
 */
#include "game/run/appearance/PlayerAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

using enum eCharacterState;

/// A state that lasts is applied again this often.
constexpr float maxDeltaChange = 0.2F;
constexpr float idleSeconds = 4;
constexpr int rewardVariants = 4;
constexpr int showBoardVariants = 3;
constexpr int firstShowBoardVariants = 2;

/// Apart from the game's generator, so that a pose on a screen never changes a run.
struct PoseDraws {
  Random random;
};

}  // namespace

void PlayerAnimator::ShowBoard() {
  drawVariant(firstShowBoardVariants);
  set({"isMostrar"}, true);
  // Restarts the wait, so the variant just drawn stays for a full idle period before the pose
  // clock moves on.
  _idleTimer = 0;
}

void PlayerAnimator::forceAnimationFirstIdle() { playAnimation("idle 1"); }

void PlayerAnimator::playAnimation(std::string_view name) { _animation->play(name); }

void PlayerAnimator::awake() {
  _playerController = object().get<PlayerController>();
  // Copied once, so the controller's _animation must already be set when this runs.
  _animation = _playerController->_animation;
  showStars(false);
}

void PlayerAnimator::fixedUpdate() {
  const PlayerController& player = *_playerController;
  _deltaTime = gameTime().delta();
  _characterState = player.CharacterState;
  // Landing arms the buffered crouch again for the next fall.
  if (player.getIsGrounded()) _fallToCrouchPlayed = false;
  _animation->setBool("isBoard", player.BoardTimer > 0);
  _animation->setBool("magnet", player.Magnet);
  if (checkChangeAnimation()) animate();
  // Stored last, because checkChangeAnimation compares the new state with that of the previous
  // step.
  _lastCharacterState = _characterState;
}

bool PlayerAnimator::checkChangeAnimation() {
  _deltaChange += _deltaTime;
  // The timer restarts only when a repeat falls due, not on a state change, so a repeat may follow
  // a change by less than 0.2 seconds.
  const bool repeatDue = _deltaChange > maxDeltaChange;
  if (repeatDue) _deltaChange = 0;
  bool change = repeatDue || _characterState != _lastCharacterState;

  if (_shoesAnimation != (_playerController->ShoesTimer > 0)) {
    _shoesAnimation = !_shoesAnimation;
    change = true;
  } else if (_characterState == Falling && _playerController->CrouchWhenGrounded) {
    // A crouch buffered in mid-fall leaves the state at Falling, so it wouldn't count as a change.
    // This applies it at once instead of at the next repeat; animateRun then sets the flag, and
    // the normal rhythm returns.
    return change || !_fallToCrouchPlayed;
  }
  const bool posing =
      _characterState == Reward || _characterState == Idle || _characterState == eCharacterState::ShowBoard;
  // Poses ignore both the state change and the 0.2 second repeat, which would otherwise draw a new
  // random variant several times a second.
  return posing ? checkIdleChange() : change;
}

// True on the very first call, then whenever the pose leaves its base. With the base flag true at
// first, a variant is due after about 4 seconds; after about 8 the flag turns back to base without
// an update, and after about 12 the next variant is due.
bool PlayerAnimator::checkIdleChange() {
  const bool first = std::exchange(_firstIdle, false);
  if (_idleTimer < idleSeconds) {
    _idleTimer += _deltaTime;
    return first;
  }
  _idleTimer = 0;
  _idleBase = !_idleBase;
  return first || !_idleBase;
}

void PlayerAnimator::animate() {
  showStars(_characterState == LoseGame);
  animateRun();
  animateLoss();
  animatePose();
}

void PlayerAnimator::animateRun() {
  const bool crouchBuffered = _playerController->CrouchWhenGrounded;
  switch (_characterState) {
    case InitGame:
      // Without the test for the current state, the periodic repeat would restart the clip before
      // it could finish.
      if (arrancaPlayer || _animation->isCurrent("Arranca_personaje")) break;
      set({"isReady", "isRun"}, true);
      playAnimation("Arranca_personaje");
      break;
    case Running:
      set({"isPogo", "isJump", "isCrouching", "isFallingCrouch", "isFalling", "turn"}, false);
      set({"isReady", "isRun"}, true);
      set({"isBoots"}, _shoesAnimation);
      break;
    case Turning: set({"turn"}, true); break;
    case Returning:
      // A rider on a board gets neither the collision clip nor its parameter.
      if (_animation->getBool("isBoard")) break;
      playAnimation("Choca");
      set({"isColSides"}, true);
      break;
    case Crouching:
      set({"isJump"}, false);
      set({"isCrouching"}, true);
      break;
    // A pogo jump is a jump with one more parameter, so it shares the steps below.
    case PogoJumping: set({"isPogo"}, true); [[fallthrough]];
    case Jumping:
    case ShoesJumping:
      set({"isCrouching", "isFallingCrouch", "isFalling"}, false);
      set({"isJump"}, true);
      break;
    case JetPackJumping:
      playAnimation("JetPack");
      set({"isJet"}, true);
      break;
    case Falling:
      set({"isJump", "isJet", "isPogo"}, false);
      set({crouchBuffered ? "isFallingCrouch" : "isFalling"}, true);
      // Tells checkChangeAnimation that the buffered crouch has been shown; it stays set until the
      // character is grounded.
      _fallToCrouchPlayed = _fallToCrouchPlayed || crouchBuffered;
      break;
    // With a crouch buffered, isCrouching becomes true and isBoots is left alone. Otherwise
    // isBoots takes the value of _shoesAnimation, which may be false.
    case PreGround: set({crouchBuffered ? "isCrouching" : "isBoots"}, crouchBuffered || _shoesAnimation); break;
    default: break;
  }
}

void PlayerAnimator::animateLoss() {
  // The guard is busy holding the bus back, so nobody is caught.
  const bool catchable = !_playerController->FrontMovilBusCollided;
  // The exchange runs only in the Lose state and lets the crash play once. IsAlert stays true
  // afterwards, so a further crash needs it cleared first.
  if (_characterState == Lose && !std::exchange(IsAlert, true)) {
    set({"isAtrapar"}, catchable);
    // A driving bus meets the runner nearer than a standing obstacle, and it then lies flat where it fell.
    playAnimation(catchable ? "initChocar" : "initChocarBus");
    set({"turn", "magnet"}, false);
  } else if (_characterState == Atrapa && catchable) {
    playAnimation(AnimationLose2 ? "atrapa-personaje2" : "atrapa-personaje");
    set({"isAtrapar"}, true);
  }
}

void PlayerAnimator::animatePose() {
  switch (_characterState) {
    case eCharacterState::Wait: set({"isIdle"}, false); break;
    case Reward: _idleBase ? playAnimation("Record_base") : drawVariant(rewardVariants); break;
    case Idle:
      drawVariant(_playerController->CantIdle());
      set({"isIdle"}, true);
      // The first idle clip is forced a single time; later idles rely on the parameters alone.
      if (!std::exchange(isAlertIdle, true)) forceAnimationFirstIdle();
      break;
    case eCharacterState::ShowBoard:
      _idleBase ? set({"isMostrar", "isIdle"}, true) : drawVariant(showBoardVariants);
      break;
    case LoseGame: playAnimation("lose_game"); break;
    default: break;
  }
}

void PlayerAnimator::set(std::initializer_list<std::string_view> parameters, bool value) {
  for (const std::string_view parameter : parameters) _animation->setBool(parameter, value);
}

void PlayerAnimator::drawVariant(int count) {
  _animation->setInteger("intAnimation", slot<PoseDraws>().random.range(0, count));
}

void PlayerAnimator::showStars(bool show) {
  if (_estrellas) _estrellas->setActive(show);
}

}  // namespace trevant
