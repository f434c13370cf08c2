/*
 * Fills a street when it starts: a complex chosen by StreetType goes under the shared obstacle
 * root at the street's z, and during a jetpack flight the driving buses beyond that z are removed.
 */
#include "game/run/track/StreetController.h"

#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/character/PlayerController.h"

namespace trevant {

void StreetController::start() {
  const auto game = Game::Instance();
  if (DontSpawnObjects || !game) return;
  spawnObtacles();
  if (game->getPlayerController()->CharacterState == eCharacterState::JetPackJumping) {
    game->destroyMovilBus(object().position().z);
  }
}

void StreetController::spawnObtacles() {
  const auto game = Game::Instance();
  const Template complex = game->getPrefabsList()->getObstacle(StreetType);
  // A type without a complex leaves the street empty.
  if (!complex) return;
  instantiate(complex, {game->getObstaclesRoot(), Vec3(0, 0, object().position().z), noRotation});
}

}  // namespace trevant
