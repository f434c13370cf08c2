#pragma once

#include "engine/scene/Object.h"

namespace trevant {

class CoinPool;

/// Lays a row of `MaxCoins` + 1 coins, 2 units apart, on the surface below it when it starts. Its object has the
/// tag "coinsSpawner".
class CoinSpawner final : public Component {
 public:
  enum class eDirection { forward, left, right };

  /// The row follows the arc of a jump.
  bool Jump = false;
  bool AllLanes = false;
  /// Otherwise the row moves with the obstacle that it lies on.
  bool ignoreReParenting = false;
  int MaxCoins = 0;
  /// The row drifts one lane to that side.
  eDirection _direccion = eDirection::forward;
  /// The seconds of running between two coins.
  float AvanceDelta = 0.1F;

  void start() override;

 private:
  void setSpawnCoins();
  void spawnCoins();
  void layCoin(Vec3 position);

  Handle<CoinPool> _coinPool;
  Vec3 _coinsPosition{};
  float _verticalSpeedJump = 0;
  int _coinsCount = 0;
  bool _spawnCoins = false;
};

}  // namespace trevant
