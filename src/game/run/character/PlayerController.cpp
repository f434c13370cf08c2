/*
 * Dresses the character for a run or for a screen's stage, and changes its state when a run
 * starts, is lost, continues or passes through a bonus stage. awake resets the state through Init,
 * then start puts on the looks and hides the gear. From then on the fixed step calls the timer,
 * gear and double-tap methods, which share BoardTimer and changeiegth so that the board's time and
 * the body's height stay together. Lanes set here are aims: the steering code carries the
 * character to them.
 */
#include "game/run/character/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/gui/hud/GuiTutorial.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/Removal.h"
#include "game/run/appearance/PlayerAnimator.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/character/ReadControls.h"
#include "game/run/pickups/DestelloCoins.h"
#include "game/services/gameservices/GoogleGameEvents.h"

namespace trevant {
namespace {

// The brake after a loss slows down as the target nears, so a character this close to it counts as
// at rest.
constexpr float atRestDistance = 0.01F;
constexpr float sidePogoShift = 20;
constexpr float sideHitRebound = 0.25F;
/// Over the head: it meets the trigger of a bar that the capsule passes under.
constexpr Box hitBox{.size = Vec3(0.5F), .center = {0, 2, 0}};

void show(const Handle<Object>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}

// Stops at exactly 0, which the tests of BoardTimer and _crouchTimer against 0 depend on.
void countDown(float& timer, float seconds) { timer = std::max(timer - seconds, 0.0F); }

void setLocalHeight(Object& object, float y) {
  object.setLocalPosition({object.localPosition().x, y, object.localPosition().z});
}

bool tutorialAsksForBoard() {
  const auto tutorial = findOn<GuiTutorial>("GuiTutorial(Clone)");
  return tutorial && tutorial->State == eTutorialState::dobletap;
}

}  // namespace

// game_ is fetched before Init, which reads the run's speed factor from it. Init leaves
// CharacterState alone, so the waiting state is set here.
void PlayerController::awake() {
  game_ = Game::Instance();
  _controller = object().get<CharacterController>();
  Init();
  CharacterState = eCharacterState::Wait;
}

void PlayerController::start() {
  if (InCharacterSelection) {
    dressForStage();
  } else {
    dressForRun();
  }
  for (const auto& gear : {_boardCurrent, _jetpackObject, _jetpackEstela, _magnetObject}) show(gear, false);
  SetShoesObjectsActive(false);
}

void PlayerController::dressForStage() {
  wearSavedBoard();
  if (_characterShadow) _characterShadow->object().setActive(false);
  ShowPlaceSpecificAccesories(SkinType, true);
}

void PlayerController::dressForRun() {
  setSkin(Configuration::Instance()->getSkinType());
  wearSavedBoard();
  ShowPlaceSpecificAccesories(SkinType, false);
  if (game_) {
    const Template& sparkle = game_->getPrefabsList()->DestelloCoinCollected;
    _destelloCoins = instantiate(sparkle, {.parent = object()}).get<trevant::DestelloCoins>();
    _destelloCoins->Init();
  }
  object().child("HitBox").add<BoxCollider>(hitBox).trigger = true;
  object().add<Body>();
}

// setBoard wears a copy, so the board fetched here is still ours and has to be removed, or it
// would stay behind in the scene.
void PlayerController::wearSavedBoard() {
  const Handle<Object> board = PrefabsList::getBoard(Configuration::Instance()->getBoardType());
  if (board) setBoard(board);
  removeAtOnce(board);
}

void PlayerController::Init() {
  // This has to be read before _lose is cleared below. A character lost at x 2.6 aims at 3 in the
  // right lane; one lost at 1.5 aims at 0 in the centre.
  const float x = _lose ? reviveX(object().position().x) : 0;
  aimAtLane(x > 0 ? eCarril::right : (x < 0 ? eCarril::left : eCarril::center), x);
  GameStarted = _lose = losebonus = Atrapado = IsMovinBack = Magnet = false;
  FrontCollided = FrontMovilBusCollided = SideCollided = SideBusCollided = InFracturedHole = InHole = false;
  PogoJump = PogoBonus = JetpackJump = CrouchWhenGrounded = _jumpWhenGrounded = false;
  _jumping = _jumpTurn = _turning = _returning = false;
  _jumpingReachedApex = true;
  clearMoves();
  TargetPositionZ = _verticalSpeed = 0;
  _targetRotation = {};
  _forwardSpeed = BaseRunSpeed * (game_ ? game_->getRunSpeedFactor() : 1);
  if (InCharacterSelection && _characterShadow) _characterShadow->object().setActive(false);
  _body->setLocalRotation(noRotation);
}

void PlayerController::aimAtLane(eCarril lane, float x) {
  _carril = lane;
  _targetPositionX = x;
}

// Runs on each step after a loss, so no power-up outlasts it. Zeroing BoardTimer does not lower
// the body: changeiegth stays set, and the next updateTimmers brings the body down.
void PlayerController::clearMoves() {
  _crouchTimer = ShoesTimer = BoardTimer = _inAirTimer = _jetpackAscendTimmer = 0;
  _upCollided = false;
}

// After a pause the lane, speeds and power-ups are kept. Otherwise Init clears them, and
// GameStarted with them, so the flag is set afterwards.
void PlayerController::setPlay(bool fromPause) {
  if (!fromPause) Init();
  GameStarted = true;
}

// After a frontal crash the running step has already put the target a little behind the character,
// and that target is kept. Without a crash the character stops where it is.
void PlayerController::setLose() {
  _lose = true;
  if (!FrontCollided) TargetPositionZ = object().position().z;
}

void PlayerController::setPlayContinue() {
  _animation->play("Correr");
  for (const char* parameter : {"isAtrapar", "isJump", "isFalling", "isFallingCrouch", "isCrouching", "isBoots"}) {
    _animation->setBool(parameter, false);
  }
  // Left as caught, the animation bridge would play the catch again until the first step on the ground.
  CharacterState = eCharacterState::Running;
  GameStarted = true;
  object().get<PlayerAnimator>()->IsAlert = false;
}

// Entering and leaving have to alternate. Entered at speed 18 with a base speed of 12, lastSpeed
// holds 18 until the stage is left; a second entry would overwrite it with 12.
void PlayerController::isBonusStage(bool value) {
  isBonus = value;
  if (value) {
    lastSpeed = std::exchange(_forwardSpeed, BaseRunSpeed);
    CharacterState = eCharacterState::Running;
  } else {
    losebonus = false;
    _forwardSpeed = lastSpeed;
    CharacterState = eCharacterState::Falling;
  }
  aimAtLane(eCarril::center, 0);
}

// An aim of x 0 becomes 20. Steering covers that distance, and calcLane takes no new lane until
// the character is within a unit of it.
void PlayerController::turnRight() {
  object().rotate({0, 90, 0});
  _targetPositionX += sidePogoShift;
}

// Shortens the way to the lane after a hit. At x 2 with an aim of 0, a side hit moves the aim to
// 1.75; a frontal hit overrides that and holds the character at its own x.
void PlayerController::limitReturn() {
  const float x = object().position().x;
  if (SideCollided) _targetPositionX = x + (x > _targetPositionX ? -sideHitRebound : sideHitRebound);
  if (FrontCollided) _targetPositionX = x;
}

void PlayerController::DestelloCoins() {
  if (_destelloCoins) _destelloCoins->Reset();
}

void PlayerController::ShowBonusPortalVfx() {
  if (!bonusPortalVfx) return;
  bonusPortalVfx->object().setActive(true);
  bonusPortalVfx->play();
}

bool PlayerController::InTargetPosZ() const {
  return std::abs(object().position().z - TargetPositionZ) < atRestDistance;
}

bool PlayerController::getIsPowerUpJumping() const {
  return flying() || CharacterState == eCharacterState::PogoJumping || CharacterState == eCharacterState::ShoesJumping;
}

void PlayerController::onTriggerEnter(Collider& other) {
  if (other.object().layer() == layers::Crouch && IsCrouch()) GoogleGameEvents::CrouchUnderObstacle();
}

// The body is lowered here whether the board ran out of time or a bounce spent it, since both
// leave BoardTimer at 0. changeiegth makes it happen once.
void PlayerController::updateTimmers() {
  countDown(_crouchTimer, _deltaTime);
  countDown(ShoesTimer, _deltaTime);
  countDown(BoardTimer, _deltaTime);
  if (BoardTimer == 0 && std::exchange(changeiegth, false)) setLocalHeight(*_body, alturaAnterior);
}

// A board hides the shoes, and a flight hides the board, though the time of both runs on
// meanwhile.
void PlayerController::showPowerUpObject() {
  const bool inFlight = getJetPackTimer() > 0;
  show(_jetpackObject, inFlight);
  show(_jetpackEstela, inFlight);
  SetShoesObjectsActive(ShoesTimer > 0 && BoardTimer <= 0);
  show(_boardCurrent, (BoardTimer > 0 || InBoardSelection) && !flying());
  show(_magnetObject, Magnet);
}

// The store is asked last, so a double tap in flight or on a running board does not reach it. In
// the tutorial the tap counts when that step asks for it, and the store is left out.
void PlayerController::UpdateDoubleTap() {
  if (!cControls::flags().doubleTap || flying() || BoardTimer > 0) return;
  const bool inTutorial = game_->GameState == eGameState::tutorial;
  if (inTutorial ? tutorialAsksForBoard() : MyStore::Instance()->useProduct("boards")) equipBoard();
}

// Time adds up: 10 seconds left and a maximum of 30 make 40.
void PlayerController::equipBoard() {
  BoardTimer += MaxBoardTimer;
  game_->Sounds->playPowerUp(ePowerUpType::board);
  MissionManager::Instance()->AddBoard();
  // Raise the body once. Otherwise a second board would save the raised height as the normal one,
  // and the body would stay too high after the board ends.
  if (std::exchange(changeiegth, true)) return;
  alturaAnterior = _body->localPosition().y;
  setLocalHeight(*_body, alturaAnterior + alturaBoard);
}

}  // namespace trevant
