#pragma once

#include <string_view>

#include "game/progress/store/Product.h"
#include "game/run/Enums.h"

namespace trevant {

using PnLib::Store::Currency;
using PnLib::Store::Product;

/// The ids of the catalogue's plain products and of its currency.
namespace productId {
/// Hoverboards to ride; the upgrade of their time is "board".
inline constexpr std::string_view boards = "boards";
inline constexpr std::string_view revives = "revives";
inline constexpr std::string_view initialScoreMultiplier = "initialscoremultiplier";
inline constexpr std::string_view coin = "coin";
}  // namespace productId

// The catalogue gives these four their ids, from their types.

struct ProductCharacter final : Product {
  using Product::Product;
  eCharacterType CharacterType{};
};

struct ProductCharacterSkin final : Product {
  using Product::Product;
  eCharacterType CharacterType{};
  eSkinType SkinType{};
};

struct ProductBoard final : Product {
  using Product::Product;
  eBoardType BoardType{};
};

/// Its stock is the level.
struct ProductPowerUpUpgrade final : Product {
  static constexpr int topLevel = 5;

  using Product::Product;
  ePowerUpType PowerUpType{};
};

struct ProductPurchasedAvailable final : Product {
  using Product::Product;
};

}  // namespace trevant
