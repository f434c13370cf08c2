/*
 * Turns game events into named analytics events with parameters and hands them straight to the
 * platform's analytics. The methods keep no state between calls, so they need no order among
 * themselves. Currency events without a positive amount are dropped.
 */
#include "game/services/analytics/FirebaseAnalyticsManager.h"

#include "game/progress/base/Logger.h"
#include "platform/Analytics.h"

namespace trevant {

void FirebaseAnalyticsManager::awake() { Pellonix::log("FirebaseAnalyticsManager", "Awake()"); }

void FirebaseAnalyticsManager::SendEarnVirtualCurrency(std::string_view currencyName, int count) const {
  // A count of 0 or below is no earning, so the event is left out.
  if (count <= 0) return;
  analytics().logEvent("earn_virtual_currency",
                       {{"virtual_currency_name", std::string(currencyName)}, {"value", count}});
}

void FirebaseAnalyticsManager::SendSpendVirtualCurrency(std::string_view productName, std::string_view currencyName,
                                                        float price) const {
  if (price <= 0) return;
  // Widening the float to double loses nothing, and the braces would reject a narrowing
  // conversion.
  analytics().logEvent("spend_virtual_currency", {{"item_name", std::string(productName)},
                                                  {"virtual_currency_name", std::string(currencyName)},
                                                  {"value", double{price}}});
}

void FirebaseAnalyticsManager::SendInitializeEndless() const {
  analytics().logEvent("endless", {{"states", "initialized"}});
}

void FirebaseAnalyticsManager::SendFinalizeEndless(int coins, int meters, int revives) const {
  // Shares its event name with the start of a run; the "states" parameter tells the two apart.
  analytics().logEvent("endless",
                       {{"states", "finalized"}, {"coins", coins}, {"meters", meters}, {"revives", revives}});
}

void FirebaseAnalyticsManager::SendAdReward() const { analytics().logEvent("ad_reward_all"); }

void FirebaseAnalyticsManager::SendAdInterstitial() const { analytics().logEvent("ad_interstitial_all"); }

}  // namespace trevant
