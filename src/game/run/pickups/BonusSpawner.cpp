/*
 * Makes a single attempt at placing a bonus item when the spawner starts, using the first active
 * entry of its list. The entry must pass its roll, run count and score. If it asks for clearing,
 * obstacles, buses, coin spawners and pick-ups nearby are removed before the surface under the
 * item is measured.
 */
#include "game/run/pickups/BonusSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/Tags.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/Removal.h"
#include "game/run/pickups/BonusController.h"
#include "game/run/pickups/PowerUpSpawner.h"

namespace trevant {
namespace {

constexpr float clearedBehind = 20;
constexpr float clearedAhead = 250;

}  // namespace

void BonusSpawner::start() {
  // Requested first, so that the returns below also leave the spawner marked for destruction. Its
  // position is still read afterwards, which relies on the object outliving this call.
  destroy(object());
  const auto entry = std::ranges::find_if(settingObjectSpawn, &SettingsSpawn::active);
  if (!Game::Instance() || entry == settingObjectSpawn.end() || !passes(*entry)) return;
  if (entry->deleteObject) clearArea();
  // Only now, or the item could stand on an obstacle that has just been cleared away.
  const Vec3 spot = laneSpotBelow(object().position());
  const Template item = Game::Instance()->getPrefabsList()->getSurpriceBonus(entry->typeSpawn);
  instantiate(item, {.position = spot, .rotation = noRotation});
}

bool BonusSpawner::passes(const SettingsSpawn& entry) {
  const Game& game = *Game::Instance();
  if (game.InstantiateEntranceBonus && isEntrance(entry.typeSpawn)) return false;
  // The run count must exceed its bound, but the score may equal its own: with `numberRun` 3 and
  // `distanceToInstantiate` 500, a count of 4 and a score of 500 pass.
  return rng().range(0.0F, 100.0F) <= static_cast<float>(entry.chanceInstantiate) &&
         Configuration::Instance()->getGameRun() > entry.numberRun && game.getScore() >= entry.distanceToInstantiate;
}

void BonusSpawner::clearArea() const {
  const auto clear = [z = object().position().z](const std::vector<Handle<Object>>& objects) {
    for (const auto& other : objects) {
      const float ahead = other->position().z - z;
      if (ahead > -clearedBehind && ahead < clearedAhead) removeAtOnce(other);
    }
  };
  for (const std::string_view tag : {tags::Obstacle, tags::Bus, tags::coinsSpawner}) clear(findAllByTag(tag));
  clear(Game::Instance()->getPowerUpsRoot()->children());
}

}  // namespace trevant
