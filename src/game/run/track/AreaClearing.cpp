/*
 * Frees a stretch of street by removing obstacles, buses and pick-ups, picked by their position
 * relative to the character or a given point. Buses that drive are treated apart from standing
 * ones, because they can still roll into the freed stretch from far away.
 */
#include <cmath>

#include "game/Tags.h"
#include "game/run/Game.h"
#include "game/run/Removal.h"
#include "game/run/track/BusController.h"
#include "game/run/track/ObjectSpawner.h"

namespace trevant {
namespace {

template <class Test>
void removeWhere(const std::vector<Handle<Object>>& objects, Test test) {
  for (const auto& object : objects) {
    if (test(*object)) removeAtOnce(object);
  }
}

bool drives(const Object& bus) {
  // A bus without a controller counts as standing.
  const auto controller = bus.get<BusController>();
  return controller && controller->Velocity > 0;
}

}  // namespace

void ObjectSpawner::destroyAroundObjects(int pDistance, bool pDestroyMonoriel) {
  destroyAroundObjects(pDistance, pDestroyMonoriel, Game::Instance()->getPlayer()->position());
}

void ObjectSpawner::destroyAroundObjects(int pDistance, bool pDestroyMonoriel, Vec3 position) {
  const auto distance = static_cast<float>(pDistance);
  // There is no bound to the rear, so things behind the position go as well. With the position at
  // z 100 and a distance of 50, obstacles and standing buses go below 150.
  const float limit = position.z + distance;
  removeWhere(findAllByTag(tags::Obstacle), [&](const Object& obstacle) {
    return obstacle.position().z < limit && (pDestroyMonoriel || obstacle.name() != "Monoriel");
  });
  removeWhere(findAllByTag(tags::Bus), [&](const Object& bus) { return bus.position().z < limit || drives(bus); });
  // Pick-ups are cleared twice as far ahead, in the same example below 200.
  removeWhere(_powerUps->children(), [&](const Object& powerUp) { return powerUp.position().z < limit + distance; });
}

void ObjectSpawner::destroyMovilBus(float z, Vec3 position) {
  removeWhere(findAllByTag(tags::Bus),
              [&](const Object& bus) { return drives(bus) && bus.position().z > position.z + z; });
}

void ObjectSpawner::destroyBackLaneBus(Vec3 position) {
  removeWhere(findAllByTag(tags::Bus), [&](const Object& bus) {
    // Less than 1 unit sideways counts as the same lane; only buses behind the position go,
    // whether they drive or stand.
    return std::abs(bus.position().x - position.x) < 1 && bus.position().z < position.z;
  });
}

}  // namespace trevant
