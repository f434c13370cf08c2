/*
 * Drives a bus by setting its body's velocity on each physics step. Waking puts it in its lane and
 * on the ground, and starting scales its speed to the run. From then on `speed` decides between
 * being held by the guard, standing and driving, and `fixedUpdate` turns the result into motion
 * and wheel turns.
 */
#include "game/run/track/BusController.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/chase/GuardController.h"

namespace trevant {
namespace {

/// How fast a bus that the guard holds comes to rest at its hand.
constexpr float holdRate = 5;
constexpr float wheelDegreesPerUnit = 180;

}  // namespace

void BusController::awake() {
  game_ = Game::Instance();
  body_ = object().get<Body>();
  // The tutorial runs without oncoming buses; standing ones stay.
  if (game_ && game_->GameState == eGameState::tutorial && Velocity > 0) {
    destroy(object());
    return;
  }
  const Vec3 at = object().position();
  const auto ground = physics().raycast({at + axis::up, axis::down}, 2);
  object().setPosition({Common::snapToLane(at.x), ground ? ground->point.y : at.y, at.z});
}

void BusController::start() {
  if (!game_) return;
  _player = game_->getPlayer();
  // The growth is capped: with a base speed of 20 and a maximum of 30, a factor of 1.8 counts as
  // 1.5.
  Velocity *= std::min(game_->MaxRunSpeed / game_->BaseRunSpeed, game_->getRunSpeedFactor());
}

void BusController::setCollided(bool collided) {
  _collided = collided;
  _guardHand = game_->getGuardController()->HandTransform;
}

// Measured from the parent, so the bus needs one, and its own offset within it doesn't count.
float BusController::DistanceToPlayer() const { return object().parent()->position().z - _player->position().z; }

void BusController::fixedUpdate() {
  if (!_player) {
    if (game_) _player = game_->getPlayer();
    return;
  }
  const float driving = speed();
  // Set even when the speed is 0, because this is what stops a body that was moving.
  body_->velocity = axis::back * driving;
  if (driving == 0) return;
  for (const auto& wheel : _wheels) wheel->rotate(axis::right * driving * wheelDegreesPerUnit * gameTime().delta());
}

float BusController::speed() const {
  if (_collided && _guardHand) {
    const float nearEnd = object().position().z - object().get<BoxCollider>()->box().size.z / 2;
    // A near end 2 beyond the hand gives a speed of 10 towards it, which fades with the gap. If
    // the hand moves past the near end, the sign flips and the bus follows it forwards.
    return (nearEnd - _guardHand->position().z) * holdRate;
  }
  if (Velocity == 0) return 0;
  const float timeScale = gameTime().scale;
  // In the pause state the bus drives on while the clock still runs.
  const bool active = game_->GameState == eGameState::play || (game_->GameState == eGameState::pause && timeScale > 0);
  if (!active || (distanceToStartMoving >= 0 && DistanceToPlayer() > distanceToStartMoving)) return 0;
  // A slowed clock slows the bus as well, but a faster one doesn't raise its speed.
  return Velocity * std::min(timeScale, 1.0F) * (game_->getJetPackTimer() > 0 ? game_->JetPackSpeedFactor : 1);
}

}  // namespace trevant
