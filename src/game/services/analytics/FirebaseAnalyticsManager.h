#pragma once

#include <string_view>

#include "game/progress/base/Singleton.h"

namespace trevant {

/// Sends the currency and run events. The others go straight to `analytics()`.
class FirebaseAnalyticsManager final : public Singleton<FirebaseAnalyticsManager> {
 public:
  void awake() override;

  /// These two send nothing for an amount of 0 or less.
  void SendEarnVirtualCurrency(std::string_view currencyName, int count) const;
  void SendSpendVirtualCurrency(std::string_view productName, std::string_view currencyName, float price) const;
  void SendInitializeEndless() const;
  void SendFinalizeEndless(int coins, int meters, int revives) const;
  void SendAdReward() const;
  void SendAdInterstitial() const;
};

}  // namespace trevant
