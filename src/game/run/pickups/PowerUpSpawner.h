#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

/// Places one of the allowed pick-ups on the surface below one of its points, then destroys its own object.
class PowerUpSpawner final : public Component {
 public:
  bool Pogo = false;
  bool Shoes = false;
  bool JetPack = false;
  bool Magnet = false;
  bool ScoreMultiplier = false;
  bool SurpriseBox = false;
  std::vector<Handle<Object>> _spawnPoints;

  void spawn();

  void start() override { spawn(); }
};

/// The middle of the lane of `point`, on the surface below it or at street level when there is none.
Vec3 laneSpotBelow(Vec3 point);

}  // namespace trevant
