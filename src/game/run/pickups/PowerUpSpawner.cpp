/*
 * Draws one pick-up kind from those that its flags allow and places it under a randomly picked
 * point. The kinds are collected into a list first, so a forbidden one can't be drawn and the
 * spawner places nothing if the list stays empty.
 */
#include "game/run/pickups/PowerUpSpawner.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"

namespace trevant {

Vec3 laneSpotBelow(Vec3 point) {
  constexpr float rayLift = 2;
  constexpr float rayLength = 50;
  // Starting 2 above the point, the ray finds surfaces from 2 above it to 48 below, so a point
  // slightly inside an obstacle still lands on top.
  const auto surface = physics().raycast({point + axis::up * rayLift, axis::down}, rayLength);
  return {Common::snapToLane(point.x), surface ? surface->point.y : 0, point.z};
}

void PowerUpSpawner::spawn() {
  destroy(object());
  const auto game = Game::Instance();
  if (!game) return;
  // The flag alone isn't enough for a surprise box: one that was collected or still exists rules
  // out another.
  const bool boxAllowed = SurpriseBox && !game->SurpriseCollected && !game->getExisteSurpriseBox();
  std::vector<ePowerUpType> candidates;
  for (const auto& [allowed, type] : {std::pair{Pogo, ePowerUpType::pogo},
                                      {Shoes, ePowerUpType::shoes},
                                      {JetPack, ePowerUpType::jetpack},
                                      {Magnet, ePowerUpType::magnet},
                                      {ScoreMultiplier, ePowerUpType::scoremultiplier},
                                      {boxAllowed, ePowerUpType::surprisebox}}) {
    if (allowed) candidates.push_back(type);
  }
  if (candidates.empty()) return;
  const Vec3 spot = laneSpotBelow(rng().pick(_spawnPoints)->position());
  instantiate(game->getPrefabsList()->getPowerUp(rng().pick(candidates)), {game->getPowerUpsRoot(), spot, noRotation});
}

}  // namespace trevant
