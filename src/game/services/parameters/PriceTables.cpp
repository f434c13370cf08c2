/*
 * Supplies the store's built-in prices and lays remote ones over them. readPriceTables parses a
 * price and a factor document and walks both by the same member names; each resulting price is the
 * product of the two. The result is all or nothing, so one bad entry discards the whole set.
 * Entries that the remote lists do not reach keep the value of the base.
 */
#include "game/services/parameters/PriceTables.h"

#include <cstdint>
#include <span>
#include <utility>

#include "game/services/parameters/RemoteInteger.h"

namespace trevant {
namespace {

// Shared by all five upgrade lists in builtInPrices.
constexpr PriceTables::Upgrades upgradePrices{750, 2500, 10000, 25000, 50000};

constexpr decltype(PriceTables::charactersAndSkinsPrices) characterPrices{{{0, 0, 0},
                                                                           {0, 15000, 50000},
                                                                           {15000, 30000, 50000},
                                                                           {45000, 60000, 75000},
                                                                           {35000, 25000, 45000},
                                                                           {50000, 65000, 80000},
                                                                           {80000, 90000, 0},
                                                                           {100000, 125000, 0},
                                                                           {85000, 250000, 0},
                                                                           {120000, 300000, 0},
                                                                           {150000, 300000, 0},
                                                                           {200000, 350000, 0},
                                                                           {85000, 200000, 0},
                                                                           {100000, 125000, 0},
                                                                           {150000, 0, 0}}};

// clang-format off
constexpr decltype(PriceTables::boardPrices) boardDesignPrices{
    // Indices 0 to 15 cost 10000, 16 to 27 cost 20000, 28 costs 40000 and 29 costs 10.
    10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000,
    10000, 10000, 10000, 10000, 10000, 10000, 20000, 20000, 20000, 20000,
    20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000, 40000, 10};
// clang-format on

constexpr std::array<std::pair<std::string_view, PriceTables::Upgrades PriceTables::*>, 5> upgradeLists{
    {{"board", &PriceTables::boardUpgrades},
     {"shoes", &PriceTables::shoesUpgrades},
     {"jetpack", &PriceTables::jetpackUpgrades},
     {"magnet", &PriceTables::magnetUpgrades},
     {"score_multiplier", &PriceTables::scoreMultiplierUpgrades}}};

// A missing, unreadable or negative number ends up below 0 and is refused. The product is formed
// in 64 bits because two ints can outgrow one: 50000 times 50000 is 2500000000, above the largest
// 32-bit int 2147483647, so it fails instead of wrapping. `into` changes only on success.
bool readPrice(const Json& price, const Json& factor, int& into) {
  const int base = remoteInteger(price).value_or(-1);
  const int times = remoteInteger(factor).value_or(-1);
  const std::int64_t product = std::int64_t{base} * times;
  if (base < 0 || times < 0 || !std::in_range<int>(product)) return false;
  into = static_cast<int>(product);
  return true;
}

// A shorter list is accepted and leaves the rest of `into` as it was; a longer one is refused
// before anything is written. When an entry fails, those before it are already stored, so a caller
// must drop the target on false.
bool readList(std::span<const Json> prices, const Json& factor, std::span<int> into) {
  if (prices.size() > into.size()) return false;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    if (!readPrice(prices[i], factor, into[i])) return false;
  }
  return true;
}

/// The first row tells how many entries of each row count.
bool readCharacters(const Json& prices, const Json& factor, PriceTables& into) {
  const Json::Array* rows = prices.array();
  if (rows == nullptr || rows->size() > into.charactersAndSkinsPrices.size()) return false;
  for (std::size_t character = 0; character < rows->size(); ++character) {
    const Json::Array* row = (*rows)[character].array();
    auto& target = into.charactersAndSkinsPrices[character];
    if (row == nullptr || row->size() > target.size()) return false;
    // The front row can be dereferenced because the first pass has just checked that very row.
    // With two entries in it, a third entry in a later row is passed over and that column keeps
    // its base price, while a later row of one entry fails the document.
    const std::size_t skins = rows->front().array()->size();
    if (row->size() < skins || !readList(std::span(*row).first(skins), factor, target)) return false;
  }
  return true;
}

/// The members count in their order, whatever their names.
bool readBoards(const Json& prices, const Json& factor, PriceTables& into) {
  if (prices.members() == nullptr) return false;
  Json::Array inOrder;
  for (const auto& [name, price] : *prices.members()) inOrder.push_back(price);
  return readList(inOrder, factor, into.boardPrices);
}

// Each list has its own factor under its own name, and a missing list or factor fails the
// document. The pointers to members let one loop fill five separate fields.
bool readUpgrades(const Json& prices, const Json& factors, PriceTables& into) {
  for (const auto& [name, list] : upgradeLists) {
    const Json::Array* levels = prices[name].array();
    if (levels == nullptr || !readList(*levels, factors[name], into.*list)) return false;
  }
  return true;
}

}  // namespace

PriceTables builtInPrices() {
  PriceTables prices{.charactersAndSkinsPrices = characterPrices,
                     .boardPrices = boardDesignPrices,
                     .boardsConsumablePrice = 300,
                     .freeCoinsAdReward = 500};
  // The initializer above leaves the upgrade lists at zero, so they are filled here.
  for (const auto& [name, list] : upgradeLists) prices.*list = upgradePrices;
  return prices;
}

std::optional<PriceTables> readPriceTables(std::string_view prices, std::string_view multipliers, PriceTables base) {
  // Text that does not parse becomes an empty Json, so it fails in the readers below like a
  // document that lacks its members.
  const Json price = Json::parse(prices).value_or(Json());
  const Json factor = Json::parse(multipliers).value_or(Json());
  // The first failing reader stops the chain with `base` possibly half written. That never reaches
  // the caller, as `base` is a copy of its own and is returned only when all five readers succeed.
  const bool sound = readCharacters(price["character_price"], factor["character_price"], base) &&
                     readBoards(price["board_skin_price"], factor["board_skin_price"], base) &&
                     readPrice(price["board_price"], factor["board_price"], base.boardsConsumablePrice) &&
                     readUpgrades(price["upgrade_prices"], factor["upgrade_prices"], base) &&
                     readPrice(price["rewarded_coins"], factor["rewarded_coins"], base.freeCoinsAdReward);
  if (!sound) return std::nullopt;
  return base;
}

}  // namespace trevant
