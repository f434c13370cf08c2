/*
 * Hangs a bonus under the stage or the power-up root, spins it, and destroys it when the character
 * touches it or has left it behind.
 */
#include "game/run/pickups/BonusController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/Tags.h"
#include "game/run/Game.h"
#include "game/run/pickups/Spin.h"

namespace trevant {
namespace {

constexpr float leftBehind = 10;

}  // namespace

void BonusController::start() {
  const auto game = Game::Instance();
  if (!game) return;
  _player = game->getPlayer();
  const auto stage = findByTag(tags::BonusController);
  object().setParent(stage ? stage : game->getPowerUpsRoot());
  if (isEntrance(typeSurprise)) game->InstantiateEntranceBonus = true;
}

void BonusController::update() {
  if (!_player) {
    if (const auto game = Game::Instance()) _player = game->getPlayer();
    return;
  }
  if (_rotate) {
    // Unscaled time keeps the spin going at the same pace when the game is slowed.
    const float seconds = gameTime().unscaledDelta();
    if (objectRotate) objectRotate->setLocalEuler({0, objectRotate->localEuler().y + spin::pickUp * seconds, 0});
    if (_destello) _destello->setLocalEuler({0, 0, _destello->localEuler().z + spin::flare * seconds});
  }
  // A bonus at z 50 goes once the character is past 60.
  if (_player->position().z > object().position().z + leftBehind) destroy(object());
}

void BonusController::onTriggerEnter(Collider& other) {
  // A bonus already due for destruction is not collected a second time.
  if (!other.object().hasTag(tags::Player) || object().doomed()) return;
  Game::Instance()->setCollectableBonusCollided(typeSurprise);
  destroy(object());
}

}  // namespace trevant
