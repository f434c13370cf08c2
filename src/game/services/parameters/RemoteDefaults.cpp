/*
 * Builds the table of values that the remote parameters have until fetched ones are active. Plain
 * keys hold literals or come from the settings, while prices, multipliers, cross-promotion and ad
 * providers are whole JSON documents stored as text under one key each. The price document is
 * generated from builtInPrices, so the numbers are kept in one place. The documents must have the
 * shape that ServerParameters and readPriceTables expect, or those refuse them.
 */
#include "game/services/parameters/RemoteDefaults.h"

#include <fmt/core.h>

#include <span>

#include "game/services/parameters/PriceTables.h"
#include "platform/Settings.h"

namespace trevant {
namespace {

constexpr std::size_t splashGames = 2;

// Factors of 1 leave the numbers of the price document as they are. The member names must equal
// those in pricesDocument, because readPriceTables looks up price and factor by the same name.
constexpr const char* multipliersDocument =
    R"({"board_skin_price":1,"board_price":1,)"
    R"("upgrade_prices":{"jetpack":1,"shoes":1,"magnet":1,"score_multiplier":1,"board":1},)"
    R"("rewarded_coins":1,"character_price":1})";

constexpr const char* providersDocument =
    R"({"providers":[{"name":"admob","placements":["banner","interstitial","rewarded"]}],"order":["admob"]})";

Json listOf(std::span<const int> prices) { return Json::Array(prices.begin(), prices.end()); }

/// The built-in prices, except that the boards' stand one position earlier.
std::string pricesDocument() {
  const PriceTables prices = builtInPrices();
  Json boards;
  // Board 1 is written as price_board_00 and board 29 as price_board_28, so 29 members come out
  // and the price of board 0 is not among them.
  for (std::size_t board = 1; board < prices.boardPrices.size(); ++board) {
    boards.set(fmt::format("price_board_{:02}", board - 1), prices.boardPrices[board]);
  }
  Json::Array characters;
  for (const auto& row : prices.charactersAndSkinsPrices) characters.push_back(listOf(row));
  // These names must match upgradeLists in PriceTables.cpp, since readUpgrades fails when one is
  // absent.
  const Json::Members upgrades{{"jetpack", listOf(prices.jetpackUpgrades)},
                               {"shoes", listOf(prices.shoesUpgrades)},
                               {"magnet", listOf(prices.magnetUpgrades)},
                               {"score_multiplier", listOf(prices.scoreMultiplierUpgrades)},
                               {"board", listOf(prices.boardUpgrades)}};
  return Json()
      .set("board_skin_price", boards)
      .set("board_price", prices.boardsConsumablePrice)
      .set("upgrade_prices", upgrades)
      .set("rewarded_coins", prices.freeCoinsAdReward)
      .set("character_price", characters)
      .dump();
}

std::string promotionDocument() {
  // The flags are integers because readSplashSettings reads them with remoteInteger and takes any
  // value but 0 as on.
  return Json()
      .set("splash_crosspromotion_enabled", 1)
      .set("splash_crosspromotion_btn_continue", 1)
      .set("splash_interstitial_enabled", 1)
      .set("splash_crosspromotion_ad_order", promotedCodes("; "))
      .set("crosspromotion_spenders", 1)
      .dump();
}

std::string withCampaign(const std::string& address) {
  // An address that already has a query is continued with `&`: "page?id=7" becomes
  // "page?id=7&utm_source=...", while plain "page" gets `?`.
  const char joint = address.find('?') == std::string::npos ? '?' : '&';
  return address + joint + "utm_source=crosspromo&utm_medium=crosspromo&utm_campaign=crosspromo";
}

std::string bubblesDocument() {
  Json::Array items;
  // Only the first promoted game gets a bubble. Without promoted games the items stay an empty
  // list, which readBubbles accepts as sound and turns into no bubbles.
  if (const auto& games = settings().promotedGames; !games.empty()) {
    const PromotedGame& game = games.front();
    items.push_back(Json().set("url", withCampaign(game.storePage)).set("image_url", game.picture).set("mode", 1));
  }
  return Json().set("items", items).dump();
}

}  // namespace

std::string promotedCodes(std::string_view separator) {
  const auto& games = settings().promotedGames;
  std::string codes;
  // Stops at the end of a list shorter than splashGames. The separator stands only between codes,
  // so "a" and "b" with ";" give "a;b", and no games give an empty text.
  for (std::size_t i = 0; i < std::min(games.size(), splashGames); ++i) {
    if (i > 0) codes += separator;
    codes += games[i].code;
  }
  return codes;
}

Json::Members remoteDefaults() {
  // A default and its reader meet only through the key's text, so a key must be spelled here
  // exactly as ServerParameters asks for it, "continue_time_avaible" included.
  return {{"prices", pricesDocument()},
          {"multipliers", multipliersDocument},
          {"crosspromotion_config", promotionDocument()},
          {"crosspromotion_bubbles", bubblesDocument()},
          {"free_coins_ad_available", false},
          {"double_reward_ad_available", 1},
          {"revive_ad_available", false},
          {"freecoins_position_uncategorized", 3},
          {"freecoins_position_churner", 0},
          {"freecoins_position_nospender", 0},
          {"freecoins_position_lownpspender", -1},
          {"freecoins_position_highnpspender", -1},
          {"speed_multiplier", 100},
          {"continue_time_avaible", 8},
          {"revive_ad_highscore_difference", 0},
          {"hide_revive_ad_when_highscore", false},
          {"revive_ad_per_game", 99},
          {"hide_revive_ad_alternative_times", 4},
          {"starter_option_mode_alternative", 0},
          {"revive_ad_alternative_score_percent", 9999999},
          {"double_reward_only_with_highscore", true},
          {"show_exit_popup", false},
          {"url_privacy_policy", settings().privacyPage},
          {"first_rate_frequency", 6},
          {"show_rate_count", 6},
          {"experiment_id", "default"},
          {"quantity_stars_for_rate", 4},
          {"crosspromo_bubble_enabled", false},
          {"ad_providers_settings", providersDocument}};
}

}  // namespace trevant
