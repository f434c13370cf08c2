/*
 * Lays the coin trails for a jet pack flight and a pogo leap. For both, a `setSpawn` method
 * computes the start and raises a flag, and the matching `spawn` method adds one step per call and
 * drops the flag at the end. The two trails share the position, the coin count and the forward
 * speed, so starting one overwrites the progress of the other.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/pickups/CoinPool.h"
#include "game/run/track/ObjectSpawner.h"

namespace trevant {
namespace {

constexpr int pogoTrailSteps = 15;
/// Slower than these, a pogo leap floats at half gravity, and its trail fills all lanes.
constexpr float floatingSpeed = 5;
constexpr float allLanesSpeed = 10;

int anyLane() { return rng().range(-1, 2); }
float laneX(int lane) { return static_cast<float>(lane) * Common::cLaneWidth; }

}  // namespace

void ObjectSpawner::layCoin(Vec3 position) {
  Object& coin = coinPool->GetCoin();
  // A pooled coin hangs under the pool's parent; detached, it doesn't move with that object.
  coin.setParent(nullptr);
  coin.setPosition(position);
}

void ObjectSpawner::setSpawnJetPackCoins() {
  const Game& game = *Game::Instance();
  const Vec3 player = game.getPlayer()->position();
  _forwardSpeed = game.BaseRunSpeed * game.getRunSpeedFactor() * game.JetPackSpeedFactor;
  // The trail begins where the climb ends: an ascent of 1 second at speed 40 puts it 40 ahead of
  // the character.
  _pogoCoinsPosition = {player.x, game.JetPackJumpHeight, player.z + game.MaxJetPackAcsendTime * _forwardSpeed};
  _jetPackCoinsCount = _jetPackCoinsLane = _coinsCountToChangeLane = 0;
  // As many coins as the flight can pass: 8 seconds at speed 40 with an interval of 4 give 80.
  _maxCoins = static_cast<int>(std::floor(game.UpgradedMaxJetPackJumpTimer * _forwardSpeed / _coinInterval));
  _spawnJetPackCoins = _maxCoins > 0;
}

void ObjectSpawner::spawnJetPackCoins() {
  _pogoCoinsPosition.z += _coinInterval;
  const Vec3 at = _pogoCoinsPosition;
  layCoin({nextJetPackCoinX(), at.y, at.z});
  // The chance is rolled anew for each coin until a box has been made, so a longer trail makes a
  // box likelier.
  if (!_isCreateBox && !Game::Instance()->SurpriseCollected && rng().range(0.0F, 100.0F) < _chancePercentageBox) {
    instantiate(_surpriseBox, {.position = Vec3(laneX(anyLane()), at.y, at.z), .rotation = noRotation});
    _isCreateBox = true;
  }
  ++_coinsCountToChangeLane;
  if (++_jetPackCoinsCount >= _maxCoins) _spawnJetPackCoins = false;
}

float ObjectSpawner::nextJetPackCoinX() {
  if (_jetPackCoinsCount == 0) _jetPackCoinsLane = anyLane();
  // With `_coinsToChangeLane` 5, the sixth coin makes the first change, then the eleventh and the
  // sixteenth, because the caller counts the changing coin too.
  if (_coinsCountToChangeLane != _coinsToChangeLane) return laneX(_jetPackCoinsLane);
  _coinsCountToChangeLane = 0;
  const int lastLane = std::exchange(_jetPackCoinsLane, calLane(_jetPackCoinsLane));
  // The changing coin lies halfway between the lanes and leads the character over: from lane 0 to
  // lane 1 it sits at half a lane width.
  return (laneX(lastLane) + laneX(_jetPackCoinsLane)) / 2;
}

int ObjectSpawner::calLane(int lastlane) {
  // From a side lane the loop doesn't run and the trail returns to the middle; from the middle it
  // draws until a side comes up. So a change spans just one lane.
  int lane = 0;
  while (lastlane == 0 && lane == 0) lane = anyLane();
  return lane;
}

void ObjectSpawner::setSpawnPogoCoins(Vec3 position) {
  const Game& game = *Game::Instance();
  _jetPackCoinsCount = 0;
  _spawnPogoCoins = true;
  // The speed that carries the leap to `PogoJumpHeight`, from v² = 2gh.
  _verticalSpeedPogoJump = std::sqrt(game.PogoJumpHeight * 2 * Common::cGravity);
  _pogoCoinsPosition = {Common::snapToLane(position.x), position.y + 1, position.z};
  _forwardSpeed = game.BaseRunSpeed * game.getRunSpeedFactor();
}

void ObjectSpawner::spawnPogoCoins() {
  float& rise = _verticalSpeedPogoJump;
  Vec3& at = _pogoCoinsPosition;
  // The weaker pull applies around the peak, on the way up and down, and is chosen by the speed
  // before this step.
  rise -= _avanceDelta * (std::abs(rise) < floatingSpeed ? Common::cGravity / 2 : Common::cGravity);
  at += Vec3(0, rise, _forwardSpeed) * _avanceDelta;
  // The sign counts here, so besides the slow end of the climb, the whole fall fills all lanes.
  if (rise < allLanesSpeed) {
    for (const int lane : {-1, 1, 0}) layCoin({laneX(lane), at.y, at.z});
  } else {
    layCoin(at);
  }
  if (++_jetPackCoinsCount < pogoTrailSteps) return;

  _spawnPogoCoins = false;
  // The fifteenth step goes on to place a score multiplier one step past the last coin, with the
  // height changing twice as much: at a rise of -4 and a step of 0.1 it lies 0.8 lower.
  at += Vec3(0, 2 * rise, _forwardSpeed) * _avanceDelta;
  instantiate(_prefabs->getPowerUp(ePowerUpType::scoremultiplier),
              {_powerUps, Vec3(laneX(anyLane()), at.y, at.z), noRotation});
}

}  // namespace trevant
