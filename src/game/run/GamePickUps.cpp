/*
 * Turns what the character touches into timers, flags and counts. setCollectableCollided starts
 * the effects, which updateTimers and the player's controller then run down, while the box flags
 * wait for scheduleAfterRunScreen at the end of the run. loadUpgradeLevels works out from the
 * store how long effects last, so it has to run before setPlayerValues hands the durations to the
 * player.
 */
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/gifts/SurpriseManager.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Game.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/bonus/ABonus.h"
#include "game/run/character/PlayerController.h"
#include "game/run/track/ObjectSpawner.h"
#include "game/services/gameservices/GoogleGameEvents.h"

namespace trevant {
namespace {

constexpr float secondsPerUpgrade = 5;
constexpr float pickUpMultiplier = 2;

// Each level in stock adds 5 seconds: a base of 10 with 3 levels gives 25. A type without an
// upgrade product keeps its base time.
float upgraded(float seconds, ePowerUpType type) {
  const auto* upgrade = MyStore::Instance()->FindProductPowerUpUpgrade(type);
  return seconds + (upgrade != nullptr ? secondsPerUpgrade * upgrade->stock : 0);
}

}  // namespace

void Game::setCollectableCollided(ePowerUpType type, Vec3 position, Handle<Object> /*collectable*/) {
  const auto missions = MissionManager::Instance();
  switch (type) {
    case ePowerUpType::shoes:
      countPowerUp();
      // Assigned and not added, so a second pair restarts the time without stacking. The magnet
      // works the same way.
      _playerController->ShoesTimer = UpgradedMaxShoesTimer;
      Sounds->playPowerUp(type);
      missions->AddShoes();
      break;
    case ePowerUpType::jetpack:
      countPowerUp();
      _playerController->JetpackJump = true;
      objectSpawner->setSpawnJetPackCoins();
      // Tells updateTimers to stop the sound when the flight is over, and setPause and setPlay to
      // silence and resume it.
      _deActivateJetpackSoundWhenFinish = true;
      Sounds->playPowerUp(type);
      break;
    case ePowerUpType::magnet:
      countPowerUp();
      _magnetTimmer = UpgradedMaxMagnetTimer;
      _playerController->Magnet = true;
      Sounds->playPowerUp(type);
      missions->AddMagnet();
      break;
    case ePowerUpType::scoremultiplier:
      // Unlike shoes and magnet, this time adds up: with 4 seconds left and a duration of 10, 14
      // remain. The multiplier itself does not grow with a second pick-up.
      _scoreMultiplierTimer += UpgradedMaxScoreMultiplierTimer;
      _inGameScoreMultiplier = UpgradedScoreMultiplierLevel;
      Sounds->playPowerUp(type);
      missions->AddMultiplier();
      break;
    case ePowerUpType::surprisebox:
      SurpriseCollected = true;
      // The content is drawn at the pick-up, but the screen for it waits until the run is over.
      SurpriseType = SurpriseManager::CalcSurprise();
      Sounds->playPowerUp(type);
      missions->AddSurpriseBox();
      break;
    case ePowerUpType::pogo: setPogo(position); break;
    case ePowerUpType::sidePogo:
      setPogo(position);
      _playerController->turnRight();
      break;
    case ePowerUpType::coin: addCoin(); break;
    case ePowerUpType::board: break;
  }
}

// Raised before it is passed on, so the first power-up of a run reports 1.
void Game::countPowerUp() { GoogleGameEvents::PickUpPowerUp(++_powerUpCount); }

void Game::setPogo(Vec3 position) {
  // A flight with the jetpack is not interrupted by a pogo.
  if (getJetPackTimer() != 0) return;
  _playerController->PogoJump = true;
  // The coins line up with the pogo's x, but start at the character's own height and distance.
  objectSpawner->setSpawnPogoCoins({position.x, _player->position().y, _player->position().z});
  Sounds->playPowerUp(ePowerUpType::pogo);
  MissionManager::Instance()->AddPogo();
}

void Game::addCoin() {
  // The count of this run only; computeScore moves it to the store's stock.
  ++_coinsCount;
  Sounds->playCoin();
  _playerController->DestelloCoins();
  MissionManager::Instance()->AddCoin();
  if (getJetPackTimer() > 0) GoogleGameEvents::CoinCollectedJetPack();
  if (getMagnet()) GoogleGameEvents::CoinCollectedMagnet();
  GoogleGameEvents::CoinCollected(_coinsCount);
}

void Game::setCollectableBonusCollided(eTypeSurpriseBonus e) {
  if (e == eTypeSurpriseBonus::bonusSurpriseBox || e == eTypeSurpriseBonus::bonusSurpriseBoxDowntown) {
    bonusSurpriseCollected = true;
    Sounds->bonusCollectSurpriseBox();
    // The flag above must be set even if no stage is current any more, so only this call depends
    // on one.
    if (const auto stage = ABonus::current()) stage->continueGame(true);
  } else if (e == eTypeSurpriseBonus::bonusBoard) {
    MyStore::Instance()->BuyProduct("boards", 0, [](const auto& /*transaction*/, bool /*success*/) {});
    Sounds->playPowerUp(ePowerUpType::magnet);
  }
}

void Game::loadUpgradeLevels() {
  UpdateMultiplierLevel();
  UpgradedMaxShoesTimer = upgraded(MaxShoesTimer, ePowerUpType::shoes);
  UpgradedMaxMagnetTimer = upgraded(MaxMagnetTimer, ePowerUpType::magnet);
  UpgradedMaxJetPackJumpTimer = upgraded(MaxJetPackJumpTimer, ePowerUpType::jetpack);
  UpgradedMaxBoardTimer = upgraded(MaxBoardTimer, ePowerUpType::board);
  UpgradedMaxScoreMultiplierTimer = upgraded(MaxScoreMultiplierTimer, ePowerUpType::scoremultiplier);
}

// Without purchases the level is 1. With 3 steps it is 4, and a multiplier picked up in the run
// makes it 8. _inGameScoreMultiplier, which addScore uses, is left alone here; updateTimers brings
// it to the new level once no pick-up is active.
void Game::UpdateMultiplierLevel() {
  const int steps = MyStore::Instance()->getProductCount(productId::initialScoreMultiplier);
  ScoreMultiplierLevel = _scoreMultiplier = static_cast<float>(steps) + 1;
  UpgradedScoreMultiplierLevel = pickUpMultiplier * ScoreMultiplierLevel;
}

// Clearing the timers is enough for magnet and multiplier: the next updateTimers finds them at
// zero and resets Magnet and the score multiplier.
void Game::restartPowerUps() {
  _magnetTimmer = _scoreMultiplierTimer = 0;
  _playerController->ShoesTimer = _playerController->BoardTimer = 0;
}

}  // namespace trevant
