/*
 * Keeps idle coins in a list and hands them out again instead of creating and destroying them.
 * `Init` has to run first, since it sets the prefab and the parent that the other methods use. A
 * coin leaves the list in `GetCoin` and comes back through `DeactivateCoin`, which undoes what its
 * user changed.
 */
#include "game/run/pickups/CoinPool.h"

#include "game/Tags.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/pickups/CoinController.h"
#include "game/run/track/ObjectSpawner.h"

namespace trevant {
namespace {

constexpr Vec3 outOfSight{0, 100, 0};

}  // namespace

void CoinPool::Init() {
  _coinsParent = object().get<ObjectSpawner>()->Coins;
  const auto prefabs = Game::Instance()->getPrefabsList();
  coinPrefab = Configuration::Instance()->UseCoinsTest ? prefabs->getCoinTest() : prefabs->getCoin();
  for (const auto& stray : findAllByTag(tags::PowerUpCoin)) destroy(stray);
  for (int count = 0; count < _quantity; ++count) DeactivateCoin(CreateCoin());
}

Object& CoinPool::CreateCoin() { return instantiate(coinPrefab, {_coinsParent, outOfSight, noRotation}); }

Object& CoinPool::GetCoin() {
  Handle<Object> coin;
  // Handles that have become empty are dropped on the way to a usable coin. The step also removes
  // the coin that is found, so it can't be handed out twice.
  for (; !coin && !_coins.empty(); _coins.pop_back()) coin = _coins.back();
  if (!coin) coin = CreateCoin();
  coin->setActive(true).get<CoinController>()->setActive(true);
  return *coin;
}

void CoinPool::DeactivateCoin(Object& coin) {
  coin.setActive(false).get<CoinController>()->setActive(false);
  coin.setParent(_coinsParent, Keep::local);
  // Set after the change of parent, because a coin may come back from under a spawner that gave it
  // another place and scale.
  coin.setPosition(outOfSight).setRotation(noRotation).setLocalScale(coinPrefab.prototype().localScale());
  _coins.emplace_back(coin);
}

void CoinPool::recallCoins() {
  for (const auto& coin : findAllOfType<CoinController>()) {
    // Coins already in the pool must be skipped, or they would be listed twice and later serve two
    // places at once.
    if (coin->Active()) DeactivateCoin(coin->object());
  }
}

}  // namespace trevant
