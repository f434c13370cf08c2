/*
 * Lets the ads flow run on a desktop without any plug-in. A request is logged, answered through
 * the inherited Callback, or both; queries return constants or the caller's own default. Answers
 * run inside the request, so listeners hear of them before the asking code goes on.
 */
#pragma once

#include <string_view>

#include "game/services/ads/IPlatforms.h"

namespace trevant {

/// The backend of the desktop editor: fixed values, and interstitials that close before the request returns.
class EditorPlatform final : public BasePlatforms, public IPlatforms {
 public:
  // The base is named because this class's own Initialize() hides the one that takes an Answer;
  // without the prefix the call would not compile.
  explicit EditorPlatform(Answer answer) { BasePlatforms::Initialize(std::move(answer)); }

  void Initialize() override { note(); }
  bool IsConsentAccepted() override { return noted(true, "IsConsentAccepted()"); }
  void InitializeServices(const std::string& /*game*/, bool /*ccpa*/, const std::string& /*providers*/) override {
    note("InitializeServices()");
  }
  void UpdateConsentInformation() override { note("UpdateConsentInformation()"); }
  void ResetConsent() override { note("ResetConsent()"); }
  bool LoadingComplete() override { return true; }
  int GetIntProperty(const std::string& /*key*/, int default_value) override { return noted(default_value); }
  std::string GetStringProperty(const std::string& /*key*/, const std::string& default_value) override {
    return noted(default_value);
  }
  void SetBannerPosition(BannerPosition /*position*/) override { note(); }
  void ExitGame() override { note(); }
  void EnterGame() override { note(); }
  bool IsRewardedAvailable() override { return noted(true); }
  bool IsInterstitialAvailable() override { return noted(true); }
  void ShowRewarded() override { note(); }
  // Through PnAds this becomes OnAdClose(AdInterstitial, true) on the listeners, still inside this
  // call, so a caller must have its state ready before it asks.
  void ShowInterstitial() override { Callback("onAdInterstitialClosedResult", "true"); }
  void OnLoaded() override { Callback("onAdLoadClosedResult", "true"); }
  void OnLose() override { Callback("onAdLoseClosedResult", "true"); }
  void OnWin() override { note(); }
  void OnExitGame() override { note(); }
  void OnRate() override { note(); }
  void ShowRate() override { note(); }
  bool RateAvailable() override { return false; }
  void OnShare() override { note(); }
  void ShowNativeMessage(const std::string& /*message*/) override { note(); }
  void SetLanguage(const std::string& /*language*/) override { note(); }
  std::string GetDeviceLanguage() override { return noted("en"); }
  std::string GetText(const std::string& /*key*/) override { return noted("empty"); }
  void CloseApp() override {}
  void RequestAppTrackingTransparency() override;
  bool IsAppTrackingTransparencyAccepted() override { return false; }

 private:
  // Logged for each call that passes no line, such as EnterGame(), so seeing it in the log does
  // not prove that Initialize() ran.
  static constexpr std::string_view usualLine = "Initialize()";

  static void note(std::string_view line = usualLine);
  // T is deduced by value: noted("en") returns a const char*, which becomes a std::string only in
  // the calling method's return.
  template <class T>
  static T noted(T result, std::string_view line = usualLine) {
    note(line);
    return result;
  }
};

}  // namespace trevant
