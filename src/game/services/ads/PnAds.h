#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/ads/IPNListener.h"
#include "game/services/ads/ListenerList.h"

namespace trevant {

class IPlatforms;

/// The one entry to advertisements, ad consent, the tracking permission, rating and quitting. Requests go to the
/// platform's backend; answers come back as messages by name and are fanned out to the listeners.
class PnAds final : public Component {
 public:
  /// The plug-in sends its answers to the object of this name.
  static constexpr std::string_view objectName = "PnAds";

  /// The watchdog has seen a connection.
  bool initialized = false;
  bool connectionPending = false;

  PnAds();
  ~PnAds() override;

  /// The first one that woke.
  static Handle<PnAds> instance();
  static Handle<PnAds> GetInstance() { return instance(); }

  void awake() override;

  /// A component passes itself: `AddListener(this)`. One that has been destroyed is never called.
  void AddListener(Handle<IPNListener> listener) { pn_listeners.add(listener); }
  void RemoveListener(Handle<IPNListener> listener) { pn_listeners.remove(listener); }
  void AddListener(Handle<IAppTackingTransparencyListener> listener) { ATTListeners.add(listener); }
  void RemoveListener(Handle<IAppTackingTransparencyListener> listener) { ATTListeners.remove(listener); }
  void AddCompleteListener(Handle<IPNCompleteListener> remote) { pn_initialization = remote; }
  void RemoveCompleteListener() { pn_initialization = nullptr; }

  void Initialize();
  void InitializeServices(bool ccpa);
  void InitializeWatchdog(bool delayed);
  void UpdateConsentInformation();
  void RequestAppTrackingTransparency();

  /// Without a backend these answer false, or nothing.
  bool LoadingComplete();
  bool IsInterstitialAvailable();
  bool IsRewardedAvailable();
  bool isConsentAccepted();
  bool RateAvailable();
  std::string GetDeviceLanguage();
  std::string GetText(const std::string& key);

  /// Play is running, so the banner goes away; play has stopped.
  void EnterGame();
  void ExitGame();
  void ShowRewarded();
  void ShowInterstitial();
  void OnLoaded();
  /// Offline, these two answer false before they return.
  void OnLose();
  void OnWin();
  void OnExitGame();
  void OnShare();
  void OnRate() {}
  void ShowRate();
  void ShowNativeMessage(const std::string& message);
  void SetLanguage(const std::string& language);
  void SetBannerPosition(BannerPosition position);
  void ResetConsent();
  void CloseApp();

  bool IsReconnectionAvailable() const;
  bool ConnectionRetry() const { return connectionRetryCount <= 0; }
  void ConnectionRetryUp();

  // The answers. Only the exact text "true" is true.
  void onInitializationComplete(const std::string& data = {});
  void onAdLoadClosedResult(const std::string& data);
  void onAdWinClosedResult(const std::string& data);
  void onAdLoseClosedResult(const std::string& data);
  void onAdExitClosedResult(const std::string& data);
  void onAdRewardedClosedResult(const std::string& data);
  void onAdInterstitialClosedResult(const std::string& data);
  void onAppTrackingTransparencyRequestComplete(const std::string& data);
  /// Calls the answer of that name: at once with `args`, else as a delayed call. An unknown name is ignored.
  void CallbackListener(const std::string& method, const std::optional<std::string>& args);

 private:
  void choosePlatform();
  void fanOut(Placements placement, const std::string& data);
  Routine ConnectionWatchdog(bool delayed);

  std::unique_ptr<IPlatforms> currentPlatform;
  ListenerList<IPNListener> pn_listeners;
  ListenerList<IAppTackingTransparencyListener> ATTListeners;
  Handle<IPNCompleteListener> pn_initialization;
  int connectionRetryCount = 0;
};

}  // namespace trevant
