/*
 * Keeps the game running on an iPhone by giving each request an empty body and each query a
 * constant, so no call order matters. Since nothing is reported back, callers must not wait here
 * for an ad to close. PnAds still answers OnLose and OnWin by itself while the device is offline,
 * without asking this backend.
 */
#pragma once

#include "game/services/ads/IPlatforms.h"

namespace trevant {

/// The iPhone has no plug-in: this backend does nothing and never answers.
class iOSPlatform final : public BasePlatforms, public IPlatforms {
 public:
  // Sets the inherited field directly, which skips the log lines that BasePlatforms::Initialize
  // would write.
  explicit iOSPlatform(Answer answer) { callback = std::move(answer); }

  void Initialize() override {}
  bool IsConsentAccepted() override { return true; }
  void InitializeServices(const std::string& /*game*/, bool /*ccpa*/, const std::string& /*providers*/) override {}
  void UpdateConsentInformation() override {}
  void ResetConsent() override {}
  // Answers true so that code waiting for loading to finish is not held up.
  bool LoadingComplete() override { return true; }
  int GetIntProperty(const std::string& /*key*/, int /*default_value*/) override { return 0; }
  std::string GetStringProperty(const std::string& /*key*/, const std::string& /*default*/) override { return {}; }
  void SetBannerPosition(BannerPosition /*position*/) override {}
  void ExitGame() override {}
  void EnterGame() override {}
  // Both availability checks answer false, which tells callers not to request an ad whose closing
  // would go unreported.
  bool IsRewardedAvailable() override { return false; }
  bool IsInterstitialAvailable() override { return false; }
  void ShowRewarded() override {}
  void ShowInterstitial() override {}
  void OnLoaded() override {}
  void OnLose() override {}
  void OnWin() override {}
  void OnExitGame() override {}
  void OnRate() override {}
  void ShowRate() override {}
  bool RateAvailable() override { return false; }
  void OnShare() override {}
  void ShowNativeMessage(const std::string& /*message*/) override {}
  void SetLanguage(const std::string& /*language*/) override {}
  std::string GetDeviceLanguage() override { return {}; }
  std::string GetText(const std::string& /*key*/) override { return {}; }
  void CloseApp() override {}
  void RequestAppTrackingTransparency() override {}
  bool IsAppTrackingTransparencyAccepted() override { return false; }
};

}  // namespace trevant
