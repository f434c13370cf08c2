/*
 * Spins a pick-up on the street and passes the character's touch on to the game. On starting, it
 * hands itself to the object spawner unless it is part of a screen. The touch leads through
 * `Collide`, which reports first and then either removes the object or, for the pogo kinds, leaves
 * it standing to play its clip.
 */
#include "game/run/pickups/PowerUpController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/Game.h"
#include "game/run/Removal.h"
#include "game/run/pickups/Spin.h"
#include "game/run/track/ObjectSpawner.h"

namespace trevant {
namespace {

constexpr float flareRange = 100;

}  // namespace

void PowerUpController::start() {
  const auto game = Game::Instance();
  if (!game) return;
  _player = game->getPlayer();
  // A screen shows the surprise box as a chest, which must stay with the screen.
  const bool onScreen = object().layer() == layers::Gui || object().layer() == layers::Stage;
  if (!onScreen) game->objectSpawner->AddChildPowerUp(object());
}

void PowerUpController::update() {
  if (!_player) {
    if (const auto game = Game::Instance()) _player = game->getPlayer();
    return;
  }
  if (!Rotate) return;
  const float seconds = gameTime().delta();
  // Read before the pick-up turns, since that turn would carry a child flare along and disturb the
  // roll it has reached.
  const float flareRoll = _destello ? _destello->euler().z : 0;
  object().setEuler({0, object().euler().y + spin::pickUp * seconds, 0});
  if (!_destello) return;
  // The flare shows only once it is less than 100 ahead of the character; one that has been passed
  // stays active.
  _destello->setActive(_destello->position().z < _player->position().z + flareRange);
  _destello->setEuler({0, 0, flareRoll + spin::flare * seconds});
}

void PowerUpController::onTriggerEnter(Collider& other) {
  // A pogo stick stays in the scene after use, so without this latch a second contact would report
  // it again.
  if (other.object().hasTag(tags::Player) && !std::exchange(collided, true)) Collide();
}

void PowerUpController::Collide() {
  Game::Instance()->setCollectableCollided(PowerUpType, object().position(), object());
  if (PowerUpType != ePowerUpType::pogo && PowerUpType != ePowerUpType::sidePogo) {
    removeAtOnce(object());
  } else if (_animation) {
    _animation->play();
  }
}

void PowerUpController::AnimarCofre(std::string_view clip) { _animation->play(clip); }

}  // namespace trevant
