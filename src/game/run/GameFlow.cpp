/*
 * Builds a run and moves it between waiting, tutorial, play and pause. Init clears the old run and
 * creates its characters, setInitGame plays the opening and calls setPlay after InitAnimationTime,
 * and openRunScreens picks the screens and the state that fixedUpdate acts on. Init has to come
 * before setInitGame, which uses the controllers and the music it looks up. A revived or resumed
 * run enters through the setPlay that takes two flags and skips the opening.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/io/Prefs.h"
#include "game/Tags.h"
#include "game/gui/hud/GuiTutorial.h"
#include "game/progress/Configuration.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/Removal.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/bonus/CameraBonusStage.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/chase/GuardController.h"
#include "game/run/materials/MaterialsController.h"
#include "game/run/pickups/CoinPool.h"
#include "game/run/track/ObjectSpawner.h"
#include "game/services/ads/PnAds.h"
#include "game/services/analytics/AnalyticsFPS.h"
#include "game/services/analytics/FirebaseAnalyticsManager.h"
#include "platform/Analytics.h"

namespace trevant {
namespace {

Spawn atOrigin() { return {.position = Vec3(0), .rotation = noRotation}; }

/// The family that shows the new districts early is played once only.
void retireIntroductoryCycle() {
  // The default of 2 means that a device with nothing stored is left alone; just a stored 1 is
  // moved on.
  if (prefs().getInt(Common::keyCycleFamily, 2) == 1) prefs().setInt(Common::keyCycleFamily, 2);
}

}  // namespace

void Game::Init() {
  // In the wait state fixedUpdate touches neither player nor guard, which are replaced below.
  GameState = eGameState::wait;
  Sounds = findOn<SoundManager>("SoundManager");
  Music = findOn<MusicManager>("SoundManager");
  // A screen queued by invokeGui for the last run must not open over the new one.
  stopRoutine(delayedGui_);
  resetRunValues();
  createPlayer();
  createGuard();
  createJaula();
  // Needs the new player: the factor depends on its z, which is back at the origin.
  calRunSpeedFactor();
  objectSpawner->Init();
  _coinPool = objectSpawner->object().get<CoinPool>();
  _cameraController = findOn<CameraFollow>("Main Camera");
  endBonusTransition();
  _cameraController->Init();
  if (_materialsController) _materialsController->resume();
  MissionManager::Instance()->InitMissions();
  isBonus = false;
}

void Game::resetRunValues() {
  RunCount = 1;
  _coinsCount = _powerUpCount = 0;
  _lastPlayerPositionZ = _magnetTimmer = _scoreMultiplierTimer = _score = _loseTimer = _moveBackTimmer = 0;
  NewRecord = SurpriseCollected = bonusSurpriseCollected = InstantiateEntranceBonus = false;
  _scoreMultiplier = _inGameScoreMultiplier = ScoreMultiplierLevel;
}

void Game::endBonusTransition() const {
  if (const auto transition = _cameraController->object().get<CameraBonusStage>()) transition->cancelTransition();
}

// The controller belongs to the removed object, so it has to be fetched again along with the
// player.
void Game::createPlayer() {
  removeAtOnce(_player);
  _player = PrefabsList::getPlayer(Configuration::Instance()->getCharacterType(), atOrigin());
  _playerController = _player->get<PlayerController>();
  setPlayerValues();
}

// Also used by SetContinue, which replaces the guard in the middle of a run. The new one stands at
// the origin, and the caller has to move it behind the character.
void Game::createGuard() {
  if (_guardController) removeAtOnce(_guardController->object());
  _guardController = instantiate(_prefabs->Guard, atOrigin()).get<GuardController>();
  _guardController->GameStarted = false;
}

// openRunScreens destroys this object when play begins, so a new one is made then; before that, a
// repeated Init reuses the one that stands there.
void Game::createJaula() {
  if (!_jaula) _jaula = instantiate(_prefabs->Jaula, atOrigin());
  _jaula->get<ClipPlayer>()->play("intro-jaula");
}

// Called at creation and again when play begins. Between the two, setInitGame loads the upgrade
// levels, and without the second call the character would run on the durations from before.
void Game::setPlayerValues() {
  PlayerController& player = *_playerController;
  player.MaxShoesTimer = UpgradedMaxShoesTimer;
  player.MaxBoardTimer = UpgradedMaxBoardTimer;
  player.MaxJetpackJumpTimer = UpgradedMaxJetPackJumpTimer;
  player.MaxPogoJumpTimer = MaxPogoJumpTimer;
  player.MaxCrouchTimer = MaxCrouchTimer;
  player.JumpHeight = JumpHeight;
  player.PogoJumpHeight = PogoJumpHeight;
  player.ShoesJumpHeight = ShoesJumpHeight;
  player.JetpackJumpHeight = JetPackJumpHeight;
  player.InAirDownSpeed = InAirDownSpeed;
  player.BaseRunSpeed = BaseRunSpeed;
  player.Gravity = Common::cGravity;
}

void Game::setInitGame() {
  retireIntroductoryCycle();
  loadUpgradeLevels();
  if (const auto ads = PnAds::instance()) ads->EnterGame();
  MissionManager::Instance()->ActivateGameMissions();
  Music->setInGameMusic();
  destroyGui();
  _playerController->setInitGameAnimation();
  _cameraController->setInitGameAnimation();
  // GameState is left as it is until this fires, so the steps of the run do not start during the
  // opening.
  invoke("setPlay", InitAnimationTime, [this] { setPlay(); });
  _jaula->get<ClipPlayer>()->play("arranca-jaula");
  if (const auto meter = AnalyticsFPS::instance()) meter->StartFPSMeter();
  FirebaseAnalyticsManager::Instance()->SendInitializeEndless();
}

void Game::setPlay() {
  // Must come first, as it settles whether the state is tutorial or play.
  openRunScreens(true);
  if (GameState == eGameState::tutorial) analytics().logEvent("tutorial_begin");
  setPlayerValues();
  _playerController->setPlay(false);
  _guardController->setPlay();
  _cameraController->setPlay();
}

void Game::setPlay(bool fromPause, bool fromBonus) {
  // Set before openRunScreens, which may replace it with the slower or faster scale of the
  // countdown; the other way round, the countdown's scale would be overwritten.
  gameTime().scale = Common::cTimeScale;
  openRunScreens(!fromBonus);
  if (fromPause) {
    // setPause silenced the jetpack but left the flag up, which is how a flight still under way is
    // recognised here.
    if (_deActivateJetpackSoundWhenFinish) Sounds->playPowerUp(ePowerUpType::jetpack);
    _playerController->setPlay(true);
    // Guard, camera and the player's values stay as the pause found them.
    return;
  }
  setPlayerValues();
  _playerController->setPlay(false);
  _guardController->setPlay();
  _cameraController->setPlayContinue();
}

void Game::openRunScreens(bool withHud) {
  // A revived run gets the full time for a catch again when it is next lost.
  _loseTimer = 0;
  destroy(_jaula);
  // An unfinished tutorial comes before the countdown and ignores withHud. The HUD is added to the
  // tutorial's screen, because changeGui would remove it.
  if (!Configuration::Instance()->getTutorialFinished()) {
    _guiTutorial = changeGui("GuiTutorial")->get<GuiTutorial>();
    addGui("GuiHud");
    GameState = eGameState::tutorial;
    return;
  }
  // The exchange lowers the flag as it is read, so one SetContinue brings one countdown.
  if (std::exchange(_showGuiCountDown, false)) {
    gameTime().scale = Common::cCountDownTimeScale;
    changeGui("GuiCountDown");
  } else if (withHud) {
    changeGui("GuiHud");
  }
  GameState = eGameState::play;
}

void Game::setPause() {
  MissionManager::Instance()->Save(false);
  changeGui(Common::guiPauseName);
  gameTime().scale = 0;
  if (_deActivateJetpackSoundWhenFinish) Sounds->stopPowerUp();
  GameState = eGameState::pause;
}

void Game::onApplicationPause(bool paused) {
  if (!paused || GameState != eGameState::play) return;
  // During a bonus, setPause would destroy whatever other screens are open, so the run is paused
  // there only if the HUD stands alone.
  const bool onlyHudOpen = findByName("GuiHud(Clone)") && findAllByTag(tags::Gui).size() == 1;
  if (!isBonus || onlyHudOpen) setPause();
}

// With no tutorial screen left to advance, the run simply goes on in normal play.
void Game::setTutorialNextState(eTutorialState state) {
  if (_guiTutorial) {
    _guiTutorial->NextState(state);
  } else {
    GameState = eGameState::play;
  }
}

void Game::ActiveBonus(bool value) {
  isBonus = value;
  // addScore measures from this position. Taking it anew keeps the move between street and bonus
  // out of the score.
  _lastPlayerPositionZ = _player->position().z;
}

void Game::setRestart() {
  _guardController->object().setPosition(_player->position() + axis::back * GuardMaxDistance);
  Init();
  if (_firstTime) analytics().logEvent("play_again");
  setInitGame();
}

}  // namespace trevant
