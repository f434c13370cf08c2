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
  hangUnder(*game);
  if (isEntrance(typeSurprise)) game->InstantiateEntranceBonus = true;
}

// A stage shows and removes its modules by their distance from the camera; an item that one of them placed goes with
// it, or it would be drawn beyond the fog.
void BonusController::hangUnder(const Game& game) {
  const auto stage = findByTag(tags::BonusController);
  if (stage && object().isUnder(*stage)) return;
  object().setParent(stage ? stage : game.getPowerUpsRoot());
}

void BonusController::update() {
  if (!_player) {
    if (const auto game = Game::Instance()) _player = game->getPlayer();
    return;
  }
  if (_rotate) {
    const float seconds = gameTime().unscaledDelta();
    if (objectRotate) objectRotate->setLocalEuler({0, objectRotate->localEuler().y + spin::pickUp * seconds, 0});
    if (_destello) _destello->setLocalEuler({0, 0, _destello->localEuler().z + spin::flare * seconds});
  }
  if (_player->position().z > object().position().z + leftBehind) destroy(object());
}

void BonusController::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(tags::Player) || object().doomed()) return;
  Game::Instance()->setCollectableBonusCollided(typeSurprise);
  destroy(object());
}

}  // namespace trevant
