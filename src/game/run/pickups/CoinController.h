#pragma once

#include "engine/scene/Object.h"

namespace trevant {

class Game;
class PlayerController;

/// A pooled coin with a trigger: flies to a magnet, reports its collection, and returns when left behind.
class CoinController final : public Component {
 public:
  /// What a flying coin keeps clear of.
  LayerMask _layerObstacles = 0;

  /// Out of the pool.
  bool Active() const { return _active; }
  void setActive(bool active);
  bool pulled() const { return _magnet; }
  void Collide();
  void deActivate();

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void findPlayer();
  void pull(Vec3 coin, Vec3 player);
  float pullHeight(Vec3 coin, Vec3 player) const;

  Handle<Game> _game;
  Handle<Object> _player;
  Handle<PlayerController> _playerController;
  float _velocity = 0;
  bool _magnet = false;
  bool _active = false;
};

}  // namespace trevant
