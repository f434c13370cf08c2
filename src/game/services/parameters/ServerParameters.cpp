/*
 * Holds the game's tunable values and prices and replaces the built-in ones with what
 * FirebaseManager returns. Initialize takes over prices, plain keys and speed; GetCrossPromotion
 * separately takes over the splash settings and the bubbles. A JSON document is applied only if
 * all of it can be read, otherwise a warning is logged, whereas plain keys are copied one by one.
 * The price getters and setters work on the same tables that the remote prices replace, so a later
 * Initialize can overwrite a price that was set by hand.
 */
#include "game/services/parameters/ServerParameters.h"

#include <algorithm>
#include <span>

#include "game/crosspromotion/CrossPromotionAd.h"
#include "game/progress/base/Logger.h"
#include "game/services/parameters/FirebaseManager.h"
#include "game/services/parameters/RemoteDefaults.h"
#include "game/services/parameters/RemoteInteger.h"
#include "platform/Settings.h"

namespace trevant {
namespace {

using PnLib::CrossPromotion::AdType;
using PnLib::CrossPromotion::CrossPromotionAd;

// Distinct from 0, which is a real entry in the tables. The price documents cannot produce it
// either, as readPrice refuses negative numbers.
constexpr int noPrice = -1;

void note(std::string_view line) { Pellonix::log("ServerParameters", line); }

void reportIgnored(std::string_view key) {
  Pellonix::log("ServerParameters", fmt::format("Ignoring the unsound remote value of {}", key),
                Pellonix::logType::warning);
}

std::string remoteText(std::string_view key) { return FirebaseManager::Instance()->GetValueString(key); }
bool remoteFlag(std::string_view key) { return FirebaseManager::Instance()->GetValueBool(key); }
int remoteNumber(std::string_view key) { return static_cast<int>(FirebaseManager::Instance()->GetValueLong(key)); }

/// Null outside the list.
template <class List, class Index>
auto* entryOf(List& list, Index index) {
  // The cast lets one comparison cover both ends: -1 becomes the largest size_t, fails the test
  // and gives null. The returned pointer is const when the list is, so getters and setters can
  // share this function.
  const auto position = static_cast<std::size_t>(index);
  return position < list.size() ? &list[position] : nullptr;
}

template <class Index>
int priceIn(std::span<const int> prices, Index index) {
  const int* price = entryOf(prices, index);
  return price != nullptr ? *price : noPrice;
}

}  // namespace

void ServerParameters::awake() {
  note("Awake()");
  // These two have no value in the class definition because they come from the settings. They hold
  // until Initialize and GetCrossPromotion replace them.
  PrivacyPolicyURL = settings().privacyPage;
  SplashCrosspromotionAdOrder = promotedCodes(";");
}

void ServerParameters::GetCrossPromotion() {
  note("GetCrossPromotion()");
  // Cleared first so that a second call does not add the same bubbles again. An unsound bubble
  // document therefore leaves the list empty, whereas unsound splash settings keep their former
  // values.
  CrosspromoBubbles.clear();
  const std::string bubbles = remoteText("crosspromotion_bubbles");
  note("_crosspromotion_bubbles: " + bubbles);
  readSplashSettings(remoteText("crosspromotion_config"));
  readBubbles(bubbles);
}

void ServerParameters::readSplashSettings(const std::string& text) {
  // All five members are read before the first field is written, so a document that lacks one
  // changes nothing. Unparsable text becomes an empty Json and is caught by the same check.
  const Json config = Json::parse(text).value_or(Json());
  const auto panel = remoteInteger(config["splash_crosspromotion_enabled"]);
  const auto button = remoteInteger(config["splash_crosspromotion_btn_continue"]);
  const auto interstitial = remoteInteger(config["splash_interstitial_enabled"]);
  const auto spenders = remoteInteger(config["crosspromotion_spenders"]);
  const auto order = config["splash_crosspromotion_ad_order"].string();
  // This tests whether each member could be read, not what it holds: a panel value of 0 passes
  // here and switches the panel off below.
  if (!panel || !button || !interstitial || !spenders || !order) {
    reportIgnored("crosspromotion_config");
    return;
  }
  SplashCrosspromotionEnabled = *panel != 0;
  SplashCrosspromotionBtnContinue = *button != 0;
  SplashInterstitialEnabled = *interstitial != 0;
  CrosspromotionSpenders = *spenders != 0;
  SplashCrosspromotionAdOrder = *order;
}

void ServerParameters::readBubbles(const std::string& text) {
  const Json document = Json::parse(text).value_or(Json());
  const Json::Array* items = document["items"].array();
  const auto sound = [](const Json& item) {
    return item["url"].string() && item["image_url"].string() && remoteInteger(item["mode"]);
  };
  // Every item is checked before the first is added, so one bad item means no bubbles at all. The
  // check also makes the dereferences in the loop below valid. An empty list passes and adds
  // nothing.
  if (items == nullptr || !std::ranges::all_of(*items, sound)) {
    reportIgnored("crosspromotion_bubbles");
    return;
  }
  for (const Json& item : *items) {
    CrosspromoBubbles.push_back(std::make_shared<CrossPromotionAd>(*item["url"].string(), *item["image_url"].string(),
                                                                   AdType::Bubble, *remoteInteger(item["mode"])));
    note("item: " + item.dump());
  }
}

void ServerParameters::Initialize() {
  readPrices();
  readPlainKeys();
  // Zero and negative speeds are refused, which keeps the field above 0. The previous speed then
  // stays, 100 if none was taken over before.
  if (const int speed = remoteNumber("speed_multiplier"); speed > 0) {
    SpeedMultiplier = speed;
  } else {
    reportIgnored("speed_multiplier");
  }
}

void ServerParameters::readPrices() {
  // The current tables serve as the base, so where a remote list is shorter, the remaining entries
  // keep their present prices, including those changed by a setter.
  const auto prices = readPriceTables(remoteText("prices"), remoteText("multipliers"), prices_);
  if (!prices) {
    reportIgnored("prices or multipliers");
    return;
  }
  prices_ = *prices;
  // These public fields are separate copies of two table members and must be refreshed along with
  // them.
  BoardsConsumablePrice = prices_.boardsConsumablePrice;
  FreeCoinsAdReward = prices_.freeCoinsAdReward;
}

void ServerParameters::readPlainKeys() {
  // Each field is overwritten with the service's answer, so the initial values in the class count
  // only until the first call. Some differ from the defaults in remoteDefaults: ReviveAdPerGame
  // starts at 1, while the default for its key is 99.
  FreeCoinsAdAvailable = remoteFlag("free_coins_ad_available");
  DoubleRewardAdAvailable = remoteFlag("double_reward_ad_available");
  freeCoinsPositionUncategorized = remoteNumber("freecoins_position_uncategorized");
  freeCoinsPositionChurner = remoteNumber("freecoins_position_churner");
  freeCoinsPositionNoSpender = remoteNumber("freecoins_position_nospender");
  freeCoinsPositionLowNPSpender = remoteNumber("freecoins_position_lownpspender");
  freeCoinsPositionHighNPSpender = remoteNumber("freecoins_position_highnpspender");
  ReviveAdAvailable = remoteFlag("revive_ad_available");
  ContinueTime = remoteNumber("continue_time_avaible");
  ReviveAdHighscoreDifference = remoteNumber("revive_ad_highscore_difference");
  HideReviveAdWhenHighscore = remoteFlag("hide_revive_ad_when_highscore");
  ReviveAdPerGame = remoteNumber("revive_ad_per_game");
  HideReviveAdAlternativeTimes = remoteNumber("hide_revive_ad_alternative_times");
  ReviveAdAlternativeScorePercent = remoteNumber("revive_ad_alternative_score_percent");
  StarterOptionModeAlternative = remoteNumber("starter_option_mode_alternative");
  DoubleRewardOnlyWithHighscore = remoteFlag("double_reward_only_with_highscore");
  ExperimentId = remoteText("experiment_id");
  PrivacyPolicyURL = remoteText("url_privacy_policy");
  ShowExitPopup = remoteFlag("show_exit_popup");
}

int ServerParameters::GetCharacterPrice(eCharacterType character) const {
  // A character's own price is the skin0 entry of its row, so this getter and the skin getter read
  // the same number.
  return GetCharacterSkinPrice(character, eSkinType::skin0);
}

int ServerParameters::GetCharacterSkinPrice(eCharacterType character, eSkinType skin) const {
  // The row is looked up first and the column within it; failing either gives -1.
  const auto* row = entryOf(prices_.charactersAndSkinsPrices, character);
  return row != nullptr ? priceIn(*row, skin) : noPrice;
}

int ServerParameters::GetBoardPrice(eBoardType board) const { return priceIn(prices_.boardPrices, board); }

void ServerParameters::SetCharacterPrice(eCharacterType character, int price) {
  SetCharacterSkinPrice(character, eSkinType::skin0, price);
}

void ServerParameters::SetCharacterSkinPrice(eCharacterType character, eSkinType skin, int price) {
  auto* row = entryOf(prices_.charactersAndSkinsPrices, character);
  // The column is looked up only when the row exists, so an unknown character never leads to a
  // null dereference. The price is stored as given, without a range check.
  if (int* entry = row != nullptr ? entryOf(*row, skin) : nullptr) *entry = price;
}

void ServerParameters::SetBoardPrice(eBoardType board, int price) {
  if (int* entry = entryOf(prices_.boardPrices, board)) *entry = price;
}

// The number of upgrades bought is also the index of the next price. With the built-in prices, 0
// bought gives 750 and 4 bought gives 50000; with 5 bought there is no next level and the answer
// is -1.
int ServerParameters::GetBoardUpgradePrice(int upgrade) const { return priceIn(prices_.boardUpgrades, upgrade); }
int ServerParameters::GetShoesUpgradePrice(int upgrade) const { return priceIn(prices_.shoesUpgrades, upgrade); }
int ServerParameters::GetJetpackUpgradePrice(int upgrade) const { return priceIn(prices_.jetpackUpgrades, upgrade); }
int ServerParameters::GetMagnetUpgradePrice(int upgrade) const { return priceIn(prices_.magnetUpgrades, upgrade); }

int ServerParameters::GetScoreMultiplierUpgradePrice(int upgrade) const {
  return priceIn(prices_.scoreMultiplierUpgrades, upgrade);
}

int ServerParameters::GetPowerUpUpgradePrice(std::string_view powerUp, int upgradesBought) const {
  if (powerUp == "shoes") return GetShoesUpgradePrice(upgradesBought);
  if (powerUp == "jetpack") return GetJetpackUpgradePrice(upgradesBought);
  if (powerUp == "magnet") return GetMagnetUpgradePrice(upgradesBought);
  // Written without the underscore here, unlike the "score_multiplier" member of the price
  // documents.
  if (powerUp == "scoremultiplier") return GetScoreMultiplierUpgradePrice(upgradesBought);
  if (powerUp == "board") return GetBoardUpgradePrice(upgradesBought);
  return noPrice;
}

int ServerParameters::GetFreeCoinsPositionBySpender(std::string_view idSpender) const {
  // Names are matched exactly, case included, and differ from the remote keys: "lowNPSpenders"
  // returns what "freecoins_position_lownpspender" delivered.
  if (idSpender == "churner") return freeCoinsPositionChurner;
  if (idSpender == "uncategorized") return freeCoinsPositionUncategorized;
  if (idSpender == "noSpender") return freeCoinsPositionNoSpender;
  if (idSpender == "lowNPSpenders") return freeCoinsPositionLowNPSpender;
  if (idSpender == "highNPSpenders") return freeCoinsPositionHighNPSpender;
  // The two NP spender groups also start at -1, so a caller cannot tell an unknown name from such
  // a group by the result.
  return -1;
}

}  // namespace trevant
