/*
 * Carries a run from the moment it is lost to the screen that follows. setLose moves GameState to
 * lose, and from then on fixedUpdate calls loseStep once a step until the guard has caught the
 * character or the time for it is up. loseStep then picks the offer to continue or the reward. For
 * the reward, computeScore banks the coins and sets NewRecord, which scheduleAfterRunScreen reads,
 * so the two must run in that order.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "game/Layers.h"
#include "game/gui/afterrun/GuiBonusSurpriseBox.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/appearance/PlayerAnimator.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/chase/GuardController.h"
#include "game/run/materials/MaterialsController.h"
#include "game/run/track/ObjectSpawner.h"
#include "game/run/track/Pits.h"
#include "game/services/analytics/FirebaseAnalyticsManager.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr float musicBreak = 2;
// Upper limit for the catch. Without it, a guard that can't get within catchDistance would hold
// the run in the lose state.
constexpr float longestCatch = 2;
constexpr float catchDistance = 0.01F;
constexpr float afterRunDelay = 2;
constexpr float unitsPerAchievementStep = 10;

// The ray starts 5 above the place and ends at it, so it finds a pit's trigger only once the
// character is level with it or lower. At height -1 it spans 4 to -1 and meets a mouth at 0; at
// height 1 it stops short of it.
bool isInPit(Vec3 place) {
  constexpr float aboveTheRim = 5;
  const auto mouth = physics().raycast({place + axis::up * aboveTheRim, axis::down}, aboveTheRim, layers::solid);
  return mouth && isPit(*mouth);
}

// Whole steps only: 57 gives 5 and 9 gives 0. The remainder is not carried over to the next run.
int achievementSteps(float amount) { return static_cast<int>(std::floor(amount / unitsPerAchievementStep)); }

}  // namespace

void Game::setLose() {
  logInfo("The run is lost to {} in lane {} at z {:.0f}", _playerController->FrontCollided ? "a crash" : "the guard",
          static_cast<int>(_playerController->carril()), _player->position().z);
  GameState = eGameState::lose;
  destroyGui();
  // The state and the screens are dealt with above this line because they must change with the
  // sound off too.
  if (!Configuration::Instance()->getSound()) return;
  Music->setEnabled(false);
  invoke("setIngameMusic", musicBreak, [this] { setIngameMusic(); });
  Sounds->PlayLose();
}

void Game::setIngameMusic() { Music->setFadeInInGameMusic(); }

// Player and guard get the same choice, so that their two animations match. The two characters
// named here keep to the first variant, and no random number is drawn for them.
void Game::setAnimationLose() {
  const bool hasSecondVariant = _player->name() != "Player9(Clone)" && _player->name() != "Player11(Clone)";
  const bool second = hasSecondVariant && rng().range(0, 2) == 0;
  _player->get<PlayerAnimator>()->AnimationLose2 = second;
  _guardController->AnimationLose2 = second;
}

void Game::loseStep() {
  // Following down into a pit, the camera would end up with its nose on the road.
  if (_playerController->InFracturedHole || isInPit(_player->position())) _cameraController->GameStarted = false;
  _playerController->setLose();
  _guardController->setLose();
  _magnetTimmer = 0;
  _loseTimer += _deltaTime;

  const bool met = glm::distance(_player->position(), _guardController->object().position()) < catchDistance;
  // The catch ends when the guard has reached the character and the character its target position,
  // or when longestCatch has passed. A revive can be offered to a device that is online or a
  // player who has one in stock; otherwise the run goes straight to the reward. fixedUpdate tests
  // both new states after this call, so they take effect within the same step.
  if ((met && _playerController->InTargetPosZ()) || _loseTimer > longestCatch) {
    _playerController->Atrapado = true;
    const bool canContinue = device().online || MyStore::Instance()->getProductCount("revives") > 0;
    GameState = canContinue ? eGameState::showcontinuar : eGameState::showreward;
  } else {
    objectSpawner->destroyBackLaneBus(_player->position());
  }
  _materialsController->InGame = false;
}

void Game::computeScore() {
  const auto configuration = Configuration::Instance();
  const int score = getScore();
  // A score equal to the best one is no record.
  if (configuration->getBestScore() < score) {
    NewRecord = true;
    configuration->reportScore(score);
  }
  configuration->addGameRun();

  const auto reporter = FirebaseAnalyticsManager::Instance();
  GoogleServiceManager::Instance()->ReportScore(score, Common::IDLeaderBoardScore());
  checkAchievements();
  analytics().logEvent("post_score", {{"score", score}});
  // RunCount starts at 1 and SetContinue adds one for each revive, so a run revived twice has 3
  // here and reports 2.
  reporter->SendFinalizeEndless(_coinsCount, score, RunCount - 1);
  // The totals that the platform keeps have always counted each run twice.
  checkAchievements();

  const auto store = MyStore::Instance();
  // Coins of the run stay in _coinsCount until now. They must reach the stock before the store is
  // saved below.
  store->FindCoin()->stock += static_cast<float>(_coinsCount);
  MissionManager::Instance()->Save(true);
  store->Save();
  reporter->SendEarnVirtualCurrency(store->FindCoin()->id, _coinsCount);
}

// The services receive increments, not totals, so each call adds this run's steps to what is
// already there. Distance comes from the character's z and not from the score, which multipliers
// inflate.
void Game::checkAchievements() const {
  const auto services = GoogleServiceManager::Instance();
  for (const std::string& id : {Common::IDDistance1(), Common::IDDistance2(), Common::IDDistance3()}) {
    services->IncrementAchievement(id, achievementSteps(_player->position().z));
  }
  for (const std::string& id : {Common::IDCoins1(), Common::IDCoins2()}) {
    services->IncrementAchievement(id, achievementSteps(static_cast<float>(_coinsCount)));
  }
}

// One screen is chosen, in falling order of rank: bonus box, surprise box, new record, plain game
// over.
void Game::scheduleAfterRunScreen() {
  if (bonusSurpriseCollected) {
    invoke("showBonusStage", afterRunDelay, [this] { showBonusStage(); });
  } else if (SurpriseCollected) {
    invoke("showRewards", afterRunDelay, [this] { showRewards(); });
  } else if (NewRecord) {
    invoke("showNewRecord", afterRunDelay, [this] { showNewRecord(); });
  } else {
    invoke("showGameOver", afterRunDelay, [this] { showGameOver(); });
  }
}

// The bonus box outranks the other two results, so it is told about them here; otherwise a
// surprise or a record from the same run would be lost.
void Game::showBonusStage() {
  const auto box = changeGui("GuiBonusSurpriseBox")->get<GuiBonusSurpriseBox>();
  box->isReward = SurpriseCollected;
  box->newRecord = NewRecord;
}

}  // namespace trevant
