#pragma once

#include <string_view>

#include "game/services/ads/IPlatforms.h"
#include "platform/JavaBridge.h"

namespace trevant {

/// The backend that calls the native ads plug-in. Without the plug-in, or when a call fails, it answers defaults.
class AndroidPlatform final : public BasePlatforms, public IPlatforms {
 public:
  static constexpr std::string_view myPlugin_Classname = "com.pellon.PnAds";

  explicit AndroidPlatform(Answer answer);

  void Initialize() override;
  bool IsConsentAccepted() override;
  void InitializeServices(const std::string& game, bool ccpa, const std::string& providersSettings) override;
  void UpdateConsentInformation() override;
  void ResetConsent() override;
  bool LoadingComplete() override;
  int GetIntProperty(const std::string& key, int default_value) override;
  std::string GetStringProperty(const std::string& key, const std::string& default_value) override;
  void SetBannerPosition(BannerPosition /*position*/) override {}
  void ExitGame() override;
  void EnterGame() override;
  bool IsRewardedAvailable() override;
  bool IsInterstitialAvailable() override;
  void ShowRewarded() override;
  void ShowInterstitial() override;
  void OnLoaded() override;
  void OnLose() override;
  void OnWin() override;
  void OnExitGame() override {}
  void OnRate() override {}
  void ShowRate() override;
  bool RateAvailable() override;
  void OnShare() override;
  void ShowNativeMessage(const std::string& /*message*/) override {}
  void SetLanguage(const std::string& /*language*/) override {}
  std::string GetDeviceLanguage() override { return {}; }
  std::string GetText(const std::string& /*key*/) override { return "empty"; }
  void CloseApp() override;
  void RequestAppTrackingTransparency() override;
  bool IsAppTrackingTransparencyAccepted() override { return false; }

 private:
  /// A method of the plug-in, and the lines logged before and after it is called.
  struct PluginCall {
    std::string_view method;
    std::string_view before;
    std::string_view after;
  };

  JavaValue call(const PluginCall& what, const JavaArguments& arguments = {});

  JavaObjectPtr hostActivity;
  JavaObjectPtr myPlugin;
};

}  // namespace trevant
