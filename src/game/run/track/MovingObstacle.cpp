/*
 * Holds three track components that react to the character's approach or touch. The obstacle
 * starts an animation a single time, early enough for the clip to play before the character
 * arrives. The train is moved by code instead and slides a little further on each update, while
 * the sewer trigger reports to the missions and disappears.
 */
#include "game/run/track/MovingObstacle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"

namespace trevant {

void MovingObstacle::start() {
  if (!xOffsets.empty()) object().setLocalPosition(object().localPosition() + axis::right * rng().pick(xOffsets));
  if (const auto game = Game::Instance()) player = game->getPlayerController();
  animationLength = GetAnimationLength();
}

float MovingObstacle::GetAnimationLength() const {
  for (const ClipPtr& clip : animator->clips()) {
    if (clip->name() == animationName) return clip->length();
  }
  // Without a matching clip only the part from `zOffset` is left of the starting distance.
  return 0;
}

float MovingObstacle::DistanceToPlayer() const { return object().position().z - player->object().position().z; }

void MovingObstacle::fixedUpdate() {
  if (moved || !player) return;
  // The character covers the first part while the clip plays. A clip of 1.5 seconds at speed 20
  // with the default offset starts the move below 40; a `speedMultiplier` of 2 halves only the
  // offset, giving 35.
  if (DistanceToPlayer() >= animationLength * player->forwardSpeed() + zOffset / speedMultiplier) return;
  animator->play("Move");
  moved = true;
}

float TrainController::DistanceToPlayer() const {
  return object().position().z - Game::Instance()->getPlayer()->position().z;
}

void TrainController::update() {
  // The distance is signed, so a train that the character has passed goes on to its target.
  if (!Game::Instance() || DistanceToPlayer() > distanceToPlayer) return;
  const Vec3 at = object().position();
  const Vec3 target = targetPosition->position();
  if (at != target) object().setPosition(moveTowards(at, target, speed * gameTime().delta()));
}

void MissionSewer::start() { object().setLayer(layers::Default); }

void MissionSewer::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(tags::Player)) return;
  MissionManager::Instance()->progressMission(eMissionType::sewers, 1);
  // Removing the trigger keeps one visit from counting again.
  destroy(object());
}

}  // namespace trevant
