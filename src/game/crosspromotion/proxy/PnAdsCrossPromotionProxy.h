#pragma once

#include "engine/scene/Component.h"
#include "game/crosspromotion/proxy/ICrossPromotionProxy.h"

namespace trevant::PnLib::CrossPromotion {

class CrossPromotionManager;

/// The promoted games of the native ads plug-in.
class PnAdsCrossPromotionProxy final : public Component, public ICrossPromotionProxy {
 public:
  /// A list of card games, as JSON would give it.
  struct InstertitialJson {
    struct InsterstitialAds {
      std::string url;
      std::string imageUrl;
    };
    std::vector<InsterstitialAds> insterstialList;
  };

  bool m_Debug = false;
  Handle<CrossPromotionManager> m_CrossPromotionManager;

  void OnRemoteConfigFetchCompleted() { InitCrossPromotion(); }
  /// Asks the plug-in, the first time only.
  void InitCrossPromotion();

  std::vector<CrossPromotionAdPtr> GetCrossPromotionAds() const override { return m_AdsList; }
  int GetIntProperty(std::string_view /*property*/, int /*valueDefault*/) const override { return 0; }
  std::string GetStringProperty(std::string_view /*property*/, std::string_view /*valueDefault*/) const override {
    return {};
  }
  std::string GetApplicationLanguage() const override { return "es"; }
  std::string GetCountry() const override { return "default"; }
  bool IsShowAdsLastInterstitial() const override { return false; }
  void ShowBanner() override {}
  void HideBanner() override {}

  void start() override;

 private:
  void note(std::string_view message) const;

  bool m_IsInitialized = false;
  std::vector<CrossPromotionAdPtr> m_AdsList;
};

}  // namespace trevant::PnLib::CrossPromotion
