/*
 * Advances the run by one fixed step. fixedUpdate looks at GameState and calls the step that
 * belongs to it; playStep runs the timers and the speed, settles at most one collision, and then
 * scores the distance. A fatal collision goes through setLose, which hands the following steps to
 * loseStep. The delta stored at the start is shared by the timers of play, tutorial and losing.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "game/progress/Configuration.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/chase/GuardController.h"
#include "game/run/track/ObjectSpawner.h"
#include "game/services/analytics/AnalyticsFPS.h"
#include "game/services/gameservices/GoogleGameEvents.h"

namespace trevant {
namespace {

constexpr int clearingDistance = 20;
/// A longer move in one step is a teleport, which scores nothing.
constexpr float longestStride = 10;
// Together with pushBackTime this moves a crashed character about 30 units back in the tutorial.
constexpr float pushBackSpeed = 30;
constexpr float pushBackTime = 1;
constexpr float roarDelay = 1;
/// Above these heights the guard is on a roof, and the character is out of a fracture.
constexpr float guardStreetLevel = 0.5F;
constexpr float fractureRim = -0.1F;

}  // namespace

// Each test reads the state that the branch before it may have changed.
void Game::fixedUpdate() {
  _deltaTime = gameTime().delta();
  if (GameState == eGameState::play) playStep();
  if (GameState == eGameState::tutorial) tutorialStep();
  if (GameState == eGameState::lose) loseStep();
  if (GameState == eGameState::showcontinuar) {
    // The state moves on before the screen is made, so the next step does not open it again.
    GameState = eGameState::wait;
    changeGui("GuiContinue");
  }
  if (GameState == eGameState::showreward) {
    // Has to come before scheduleAfterRunScreen, which looks at the NewRecord set in here.
    computeScore();
    GameState = eGameState::wait;
    scheduleAfterRunScreen();
  }
  if (GameState == eGameState::showgameover) {
    GameState = eGameState::wait;
    changeGui("GuiGameOver");
    if (const auto meter = AnalyticsFPS::instance()) meter->StopFPSMeter();
  }
}

// One collision is settled per step, in the order crash, side hit, fracture, pit. A running board
// absorbs the crash, and side hits do nothing with a board or during a bonus.
void Game::playStep() {
  updateTimers();
  calRunSpeedFactor();
  PlayerController& player = *_playerController;
  if (player.FrontCollided) {
    if (player.BoardTimer > 0) {
      useBoard();
    } else {
      setFrontCollided();
    }
  } else if (player.SideCollided) {
    if (player.BoardTimer <= 0 && !isBonus) setSideCollided();
  } else if (player.InFracturedHole) {
    if (player.BoardTimer == 0) setInFracturedHole();
    // Lowered after each step, so the guard's flag of the same name is what remembers the fracture
    // afterwards.
    player.InFracturedHole = false;
  } else if (player.InHole) {
    player.InHole = false;
    clearAhead();
    ShowDestello();
  } else {
    followAfterFracture();
  }
  addScore();
}

// Nothing here loses the run. A crash without a board pushes character, guard and camera back by
// the same amount, so the distances between them hold.
void Game::tutorialStep() {
  updateTimers();
  calRunSpeedFactor();
  PlayerController& player = *_playerController;
  if (_moveBackTimmer > 0) {
    _moveBackTimmer -= _deltaTime;
    const Vec3 push = axis::back * pushBackSpeed * _deltaTime;
    _player->translate(push);
    _guardController->object().translate(push);
    _cameraController->object().translate(push);
  } else {
    _moveBackTimmer = 0;
    player.IsMovinBack = false;
  }
  if (player.FrontCollided && player.BoardTimer > 0) {
    useBoard();
  } else if (player.FrontCollided) {
    _moveBackTimmer = pushBackTime;
    player.IsMovinBack = true;
  }
  addScore();
}

// A timer may end slightly below zero, such as 0.01 less a step of 0.02, and the next step sets it
// to exactly 0 and drops the effect.
void Game::updateTimers() {
  if (_magnetTimmer > 0) {
    _magnetTimmer -= _deltaTime;
  } else {
    _magnetTimmer = 0;
    _playerController->Magnet = false;
  }
  if (_scoreMultiplierTimer > 0) {
    _scoreMultiplierTimer -= _deltaTime;
  } else {
    _scoreMultiplierTimer = 0;
    _scoreMultiplier = _inGameScoreMultiplier = ScoreMultiplierLevel;
  }
  // JetpackJump is tested as well because a pick-up raises it at once; a timer still at zero must
  // not silence a flight that is about to begin.
  if (_deActivateJetpackSoundWhenFinish && getJetPackTimer() == 0 && !_playerController->JetpackJump) {
    _deActivateJetpackSoundWhenFinish = false;
    Sounds->stopPowerUp();
  }
}

// Speed grows in a straight line with z up to MaxRunSpeed. With a base of 20 and a maximum of 30,
// the factor stops at 1.5.
void Game::calRunSpeedFactor() {
  _runSpeedFactor = std::min(1 + _player->position().z * Common::cPositionFactor, MaxRunSpeed / BaseRunSpeed);
}

void Game::addScore() {
  const float z = _player->position().z;
  // The last position is updated even when nothing is scored, so the end of the tutorial does not
  // count its whole distance at once. A stride of 0.4 at multiplier 2 gives 0.8 points; one of 12
  // gives none.
  const float stride = std::abs(z - std::exchange(_lastPlayerPositionZ, z));
  if (!Configuration::Instance()->getTutorialFinished()) return;
  const float points = stride > longestStride ? 0 : stride * _inGameScoreMultiplier;
  _score += points;
  MissionManager::Instance()->AddScore(points);
  GoogleGameEvents::AddDistance(static_cast<float>(roundHalfEven(_score)));
}

void Game::clearAhead() { objectSpawner->destroyAroundObjects(clearingDistance); }

// The board is spent in one hit. The objects around are cleared so that the character does not run
// straight into them again.
void Game::useBoard() {
  _playerController->BoardTimer = 0;
  clearAhead();
  ShowDestello();
}

void Game::setFrontCollided() {
  // Moves the state to lose, so loseStep already follows within this fixedUpdate.
  setLose();
  _magnetTimmer = 0;
  _playerController->Magnet = false;
  _guardController->PlayerCollided = true;
  setAnimationLose();
  objectSpawner->destroyBackLaneBus(_player->position());
  _guardController->FrontMovilBusCollided = _playerController->FrontMovilBusCollided;
  Sounds->PlayCharacterGolpe();
}

void Game::setSideCollided() {
  _guardController->PlayerCollided = true;
  // A side hit is fatal only when the guard is close. With a limit of 5, a character at 100 and a
  // guard at 96 lose the run, while a guard at 90 just roars a little later.
  if (_player->position().z - _guardController->object().position().z < GuardMaxDistanceToLose) {
    setLose();
    setAnimationLose();
  } else {
    invoke("playGorilaSound", roarDelay, [this] { playGorilaSound(); });
  }
  Sounds->PlayCharacterGolpe();
  if (_playerController->SideBusCollided) MissionManager::Instance()->AddSideBusCollision();
}

void Game::playGorilaSound() { Sounds->PlayGorilaAlcanza(); }

void Game::setInFracturedHole() {
  _cameraController->GameStarted = false;
  Object& guard = _guardController->object();
  const Vec3 at = guard.position();
  // The guard is set back once per fracture, before its flag goes up; otherwise it would fall
  // further behind with each step. A guard on a roof keeps its place.
  if (!_guardController->InFracturedHole && at.y < guardStreetLevel) {
    guard.setPosition({at.x, 0, at.z - GuardMaxDistance});
  }
  _guardController->InFracturedHole = true;
}

// A character that only grazed a fracture runs on, and the camera must not stay behind.
void Game::followAfterFracture() {
  // The guard's flag shows that a fracture stopped the camera. Below the rim the character is
  // still falling, so the camera goes on waiting.
  if (!_guardController->InFracturedHole || _player->position().y < fractureRim) return;
  _guardController->InFracturedHole = false;
  _cameraController->GameStarted = true;
}

}  // namespace trevant
