/*
 * Splits a backend into two halves: IPlatforms carries requests from PnAds down, and BasePlatforms
 * carries answers back up. A backend derives from both and must receive its Answer before it can
 * report anything. Requests that show an ad return nothing; their outcome arrives later, or even
 * during the call, through Callback.
 */
#pragma once

#include <functional>
#include <string>

#include "game/services/ads/IPNListener.h"

namespace trevant {

/// What the ads bridge asks of a platform.
class IPlatforms {
 public:
  // PnAds owns its backend as a unique_ptr to IPlatforms, so deleting it needs this virtual
  // destructor.
  virtual ~IPlatforms() = default;

  virtual void Initialize() = 0;
  virtual bool IsConsentAccepted() = 0;
  virtual void InitializeServices(const std::string& game, bool ccpa, const std::string& providersSettings) = 0;
  virtual void UpdateConsentInformation() = 0;
  virtual void ResetConsent() = 0;
  virtual bool LoadingComplete() = 0;
  virtual int GetIntProperty(const std::string& key, int default_value) = 0;
  virtual std::string GetStringProperty(const std::string& key, const std::string& default_value) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void ExitGame() = 0;
  virtual void EnterGame() = 0;
  virtual bool IsRewardedAvailable() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowRewarded() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void OnLoaded() = 0;
  virtual void OnLose() = 0;
  virtual void OnWin() = 0;
  virtual void OnExitGame() = 0;
  virtual void OnRate() = 0;
  virtual void ShowRate() = 0;
  virtual bool RateAvailable() = 0;
  virtual void OnShare() = 0;
  virtual void ShowNativeMessage(const std::string& message) = 0;
  virtual void SetLanguage(const std::string& language) = 0;
  virtual std::string GetDeviceLanguage() = 0;
  virtual std::string GetText(const std::string& key) = 0;
  virtual void CloseApp() = 0;
  virtual void RequestAppTrackingTransparency() = 0;
  virtual bool IsAppTrackingTransparencyAccepted() = 0;
};

/// Holds the way back: a backend answers by naming a method of the ads bridge and its text.
class BasePlatforms {
 public:
  using Answer = std::function<void(const std::string& method, const std::string& value)>;

 protected:
  void Initialize(Answer answer);
  // Runs the answer before it returns. The method must be spelled as in the table of PnAds, which
  // ignores other names, and a yes must be exactly "true".
  void Callback(const std::string& method, const std::string& value) const;

  Answer callback;
};

}  // namespace trevant
