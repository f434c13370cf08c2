#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

class Body;
class Game;

/// A bus or train that stands, or drives towards the character. Its object has the tag "Bus", a `Body` and a
/// `BoxCollider`; on waking it drops into its lane.
class BusController final : public Component {
 public:
  /// 0 for a standing bus. It grows with the run's speed when the bus starts.
  float Velocity = 0;
  /// It drives once its parent is this near the character; negative: whenever the run plays.
  float distanceToStartMoving = -1;
  std::vector<Handle<Object>> _wheels;

  bool Collided() const { return _collided; }
  /// From now on the guard's hand holds the bus.
  void setCollided(bool collided);
  float DistanceToPlayer() const;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  float speed() const;

  Handle<Game> game_;
  Handle<Body> body_;
  Handle<Object> _player;
  Handle<Object> _guardHand;
  bool _collided = false;
};

}  // namespace trevant
