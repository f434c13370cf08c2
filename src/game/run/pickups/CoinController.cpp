/*
 * Moves a coin between three states: idle in the pool, lying on the street, and flying to the
 * character. An update first returns a coin that was left behind, then either pulls a caught coin
 * or tests whether it gets caught. Collection runs through the trigger, and both ways out end in
 * the pool, which calls back `setActive(false)`.
 */
#include "game/run/pickups/CoinController.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/Tags.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"
#include "game/run/pickups/CoinPool.h"

namespace trevant {
namespace {

/// The space around the character in which a magnet works.
constexpr float reachAhead = 10;
constexpr float reachBehind = 4;
constexpr float reachVertical = 4;
/// Super shoes pull the coins that the character would leap over.
constexpr float shoesReachAhead = 3;
constexpr float shoesReachSideways = 1;
constexpr float leftBehind = 10;
constexpr float basePullSpeed = 20;
constexpr float headroom = 2.5F;
constexpr float heightSmoothing = 5;

}  // namespace

void CoinController::setActive(bool active) {
  _active = active;
  // Coins are reused, so a flag left set would make the next one fly without a magnet.
  if (!active) _magnet = false;
}

void CoinController::start() {
  _game = Game::Instance();
  if (!_game) return;
  findPlayer();
  _velocity = _game->getRunSpeedFactor() * basePullSpeed;
}

void CoinController::findPlayer() {
  _player = _game->getPlayer();
  _playerController = _game->getPlayerController();
}

void CoinController::update() {
  if (!_active) return;
  if (!_player) {
    findPlayer();
    return;
  }
  const Vec3 coin = object().position();
  const Vec3 player = _player->position();
  const Vec3 gap = coin - player;
  if (gap.z < -leftBehind) {
    deActivate();
  } else if (gap.z > -reachBehind && gap.z < reachAhead && std::abs(gap.y) < reachVertical) {
    if (_magnet) {
      pull(coin, player);
    } else {
      const bool underShoes = gap.z < shoesReachAhead && std::abs(gap.x) < shoesReachSideways;
      // Once set, the flag holds until the coin is deactivated, so a caught coin keeps flying
      // after the magnet or the shoes run out. The pull itself starts with the next update.
      _magnet = _game->getMagnet() || (underShoes && _playerController->ShoesTimer > 0);
    }
  }
}

void CoinController::pull(Vec3 coin, Vec3 player) {
  // A coin less than 1 ahead, or behind, keeps its z and closes in only sideways and in height.
  // With the character at z 10, a coin at 10.5 stays at 10.5, while one at 12 heads for 10.
  const Vec3 target{player.x, pullHeight(coin, player), coin.z < player.z + 1 ? coin.z : player.z};
  // With a run speed factor of 1.5 at the start, `_velocity` is 30, so the coin flies at 60 units
  // a second, or 120 during a jet pack jump.
  const float haste = _playerController->CharacterState == eCharacterState::JetPackJumping ? 4 : 2;
  object().setPosition(moveTowards(coin, target, haste * _velocity * gameTime().delta()));
}

float CoinController::pullHeight(Vec3 coin, Vec3 player) const {
  const float fraction = heightSmoothing * gameTime().delta();
  // The ray ends at the coin's own height, so it finds only a surface up to 1 above the coin. Such
  // a coin is inside an obstacle and is eased up to its top.
  if (const auto floor = physics().raycast({coin + axis::up, axis::down}, 1, _layerObstacles)) {
    return blend(coin.y, floor->point.y, fraction);
  }
  // Under a low ceiling the coin eases to 2.5 below it: a ceiling at height 4 gives 1.5.
  if (const auto ceiling = physics().raycast({coin, axis::up}, headroom, _layerObstacles)) {
    return blend(coin.y, ceiling->point.y - headroom, fraction);
  }
  return player.y;
}

void CoinController::onTriggerEnter(Collider& other) {
  // The check on `_active` keeps a coin that is already back in the pool from being counted and
  // stored again.
  if (_active && other.object().hasTag(tags::Player)) Collide();
}

void CoinController::Collide() {
  // Reported before the return to the pool, which moves the coin away and would spoil the
  // position.
  Game::Instance()->setCollectableCollided(ePowerUpType::coin, object().position(), object());
  deActivate();
}

void CoinController::deActivate() { Game::Instance()->getCoinPool()->DeactivateCoin(object()); }

}  // namespace trevant
