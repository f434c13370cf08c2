/*
 * Takes coins from the pool and lays them in a row within a single call of `start`.
 * `setSpawnCoins` first finds the surface and the starting values, then `spawnCoins` advances one
 * step at a time until its flag drops. The coins become children of the spawner, so if the spawner
 * is attached to an obstacle, they travel with it.
 */
#include "game/run/pickups/CoinSpawner.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/pickups/CoinPool.h"

namespace trevant {
namespace {

/// Rows are laid for a character at this speed, whatever the run's.
constexpr float forwardSpeed = 20;
constexpr Vec3 rayStart{0, 0.5F, 0.25F};
constexpr float rayLength = 5;

}  // namespace

void CoinSpawner::start() {
  if (!Game::Instance()) return;
  _coinPool = Game::Instance()->getCoinPool();
  setSpawnCoins();
  while (_spawnCoins) spawnCoins();
}

void CoinSpawner::setSpawnCoins() {
  _spawnCoins = true;
  _coinsCount = 0;
  // The launch speed whose arc peaks at `JumpHeight`, from v² = 2gh.
  _verticalSpeedJump = std::sqrt(Game::Instance()->JumpHeight * 2 * Common::cGravity);
  _coinsPosition = object().position();
  if (const auto surface = physics().raycast({_coinsPosition + rayStart, axis::down}, rayLength)) {
    _coinsPosition = surface->point;
    Object& below = surface->object();
    // Street pieces and collectables are left out, so the row attaches itself only to other
    // things, such as a bus.
    if (below.layer() != layers::Collectable && !below.hasTag(tags::Street) && !ignoreReParenting) {
      object().setParent(below);
    }
  }
  _coinsPosition.x = AllLanes ? 0 : Common::snapToLane(_coinsPosition.x);
}

void CoinSpawner::spawnCoins() {
  if (_coinsCount > 0 && Jump) {
    _verticalSpeedJump -= Common::cGravity * AvanceDelta;
    _coinsPosition.y += AvanceDelta * _verticalSpeedJump;
  }
  if (_coinsCount > 0 && _direccion != eDirection::forward) {
    // The first coin doesn't drift, so the shares add up to one lane: with `MaxCoins` 5, the five
    // later coins move a fifth of a lane width each.
    _coinsPosition.x +=
        (_direccion == eDirection::right ? 1.0F : -1.0F) * Common::cLaneWidth / static_cast<float>(MaxCoins);
  }
  // At the default 0.1 seconds this is 2 units, and the first coin already lies one step ahead of
  // the spawner.
  _coinsPosition.z += forwardSpeed * AvanceDelta;
  layCoin(_coinsPosition);
  if (AllLanes) {
    layCoin(_coinsPosition + axis::left * Common::cLaneWidth);
    layCoin(_coinsPosition + axis::right * Common::cLaneWidth);
  }
  // With `MaxCoins` 5 the flag drops when the count reaches 6. With 0, one step is still laid.
  _spawnCoins = ++_coinsCount <= MaxCoins;
}

void CoinSpawner::layCoin(Vec3 position) {
  _coinPool->GetCoin().setPosition(position).setRotation(noRotation).setParent(object());
}

}  // namespace trevant
