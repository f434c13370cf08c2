#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace trevant {

/// Every price of the store, in coins.
struct PriceTables {
  /// The prices of the first to the fifth level.
  using Upgrades = std::array<int, 5>;

  /// For each character its own price and those of its skins 1 and 2.
  std::array<std::array<int, 3>, 15> charactersAndSkinsPrices{};
  std::array<int, 30> boardPrices{};
  int boardsConsumablePrice = 0;
  Upgrades boardUpgrades{};
  Upgrades shoesUpgrades{};
  Upgrades jetpackUpgrades{};
  Upgrades magnetUpgrades{};
  Upgrades scoreMultiplierUpgrades{};
  int freeCoinsAdReward = 0;
};

PriceTables builtInPrices();

/// `base` with the entries of the remote "prices" document, each times its factor in the "multipliers" document.
/// None when either is malformed, lacks a member, outgrows a table or gives a price outside 0 to the largest `int`.
std::optional<PriceTables> readPriceTables(std::string_view prices, std::string_view multipliers, PriceTables base);

}  // namespace trevant
