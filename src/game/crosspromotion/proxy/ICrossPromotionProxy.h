#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/crosspromotion/CrossPromotionAd.h"

namespace trevant::PnLib::CrossPromotion {

/// A provider of promoted games, of control over the advertising banner, and of facts about the device.
class ICrossPromotionProxy {
 public:
  virtual ~ICrossPromotionProxy() = default;

  virtual std::vector<CrossPromotionAdPtr> GetCrossPromotionAds() const = 0;
  virtual int GetIntProperty(std::string_view property, int valueDefault) const = 0;
  virtual std::string GetStringProperty(std::string_view property, std::string_view valueDefault) const = 0;
  virtual std::string GetApplicationLanguage() const = 0;
  virtual std::string GetCountry() const = 0;
  virtual bool IsShowAdsLastInterstitial() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace trevant::PnLib::CrossPromotion
