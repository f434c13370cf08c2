#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace trevant {

/// The coins that are not on the street. It grows on demand and never shrinks.
class CoinPool final : public Component {
 public:
  /// The coins of the first fill.
  int _quantity = 0;

  void Init();
  Object& GetCoin();
  Object& CreateCoin();
  void DeactivateCoin(Object& coin);
  /// Takes back every coin that is out.
  void recallCoins();
  std::size_t available() const { return _coins.size(); }

 private:
  std::vector<Handle<Object>> _coins;
  Template coinPrefab;
  Handle<Object> _coinsParent;
};

}  // namespace trevant
