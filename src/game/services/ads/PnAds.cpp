/*
 * Connects the game to one ads backend, chosen from the device's platform when the component
 * wakes. Requests go down through currentPlatform, which is empty until awake() has run. Answers
 * come up by name, as engine messages or through CallbackListener, and both ways rest on the same
 * table of handlers. A close handler hands its placement and text to fanOut, which tells the
 * listeners. The watchdog waits for a connection, then either asks for consent information or sets
 * connectionPending, which InitializeServices clears.
 */
#include "game/services/ads/PnAds.h"

#include <array>

#include "game/progress/base/Logger.h"
#include "game/services/LogText.h"
#include "game/services/ads/AndroidPlatform.h"
#include "game/services/ads/EditorPlatform.h"
#include "game/services/ads/iOSPlatform.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr const char* gameName = "Trevant";
constexpr const char* providers =
    R"({"providers":[{"name":"admob","placements":["banner", "interstitial", "rewarded"]}],"order":["admob"]})";
constexpr double watchdogSeconds = 5;

struct Registered {
  Handle<PnAds> instance;
};

struct NamedAnswer {
  std::string_view name;
  void (PnAds::*method)(const std::string&);
};

// Joins the names that backends send to their handlers. A new answer needs a row here, or neither
// the messages nor CallbackListener will reach it. The handlers must stay public, as their
// addresses are taken outside the class. For example, "onAdLoseClosedResult" with "true" ends as
// OnAdClose(Lose, true).
constexpr std::array answers{
    NamedAnswer{"onInitializationComplete", &PnAds::onInitializationComplete},
    NamedAnswer{"onAdLoadClosedResult", &PnAds::onAdLoadClosedResult},
    NamedAnswer{"onAdWinClosedResult", &PnAds::onAdWinClosedResult},
    NamedAnswer{"onAdLoseClosedResult", &PnAds::onAdLoseClosedResult},
    NamedAnswer{"onAdExitClosedResult", &PnAds::onAdExitClosedResult},
    NamedAnswer{"onAdRewardedClosedResult", &PnAds::onAdRewardedClosedResult},
    NamedAnswer{"onAdInterstitialClosedResult", &PnAds::onAdInterstitialClosedResult},
    NamedAnswer{"onAppTrackingTransparencyRequestComplete", &PnAds::onAppTrackingTransparencyRequestComplete}};

void note(std::string_view line) { Pellonix::log("PnAds", line); }

}  // namespace

PnAds::PnAds() {
  for (const NamedAnswer& answer : answers) {
    // The row is captured by value, so the handler does not depend on the loop variable, which is
    // gone once the loop ends.
    onMessage<std::string>(std::string(answer.name),
                           [this, answer](const std::string& data) { (this->*answer.method)(data); });
  }
}

// Defined here because the header only declares IPlatforms, and the unique_ptr needs the complete
// type to delete it.
PnAds::~PnAds() = default;

Handle<PnAds> PnAds::instance() { return slot<Registered>().instance; }

void PnAds::awake() {
  note("Awake()");
  // Comes before the check for an earlier instance, so a second PnAds also has a working backend.
  // Only the one that registers is kept across scenes.
  choosePlatform();
  if (instance()) return;
  slot<Registered>().instance = this;
  keepAcrossScenes(object());
}

void PnAds::choosePlatform() {
  note(fmt::format("Running Platform: {}", toString(device().platform)));
  // Passes the value along as args, so CallbackListener runs the handler at once instead of
  // delaying it. The captured pointer stays valid because this component owns the backend that
  // holds the function.
  const auto answer = [this](const std::string& method, const std::string& value) { CallbackListener(method, value); };
  switch (device().platform) {
    case PlatformId::editor:
      currentPlatform = std::make_unique<EditorPlatform>(answer);
      note("Editor Platform Selected");
      break;
    case PlatformId::iphone:
      currentPlatform = std::make_unique<iOSPlatform>(answer);
      note("iOS Platform Selected");
      break;
    case PlatformId::android:
      currentPlatform = std::make_unique<AndroidPlatform>(answer);
      note("Android Platform Selected");
      break;
    // Leaves currentPlatform empty, which is why each request tests it before use.
    case PlatformId::other: break;
  }
}

void PnAds::Initialize() {
  note("Initialize()");
  if (currentPlatform) currentPlatform->Initialize();
}

void PnAds::InitializeServices(bool ccpa) {
  // Cleared even when there is no backend, so IsReconnectionAvailable() stops offering a
  // connection that has been taken up.
  connectionPending = false;
  if (currentPlatform) currentPlatform->InitializeServices(gameName, ccpa, providers);
}

void PnAds::InitializeWatchdog(bool delayed) {
  note(fmt::format("Initialize Watchdog service: {}", delayed ? " delayed " : " immediately"));
  startRoutine(ConnectionWatchdog(delayed));
}

// Tries at once, then again after each wait of 5 seconds while offline. If the device is offline
// at 0 and 5 seconds and online at 10, the third try succeeds. A delayed run then only sets
// connectionPending and ends; an immediate one asks for consent information. If initialized is
// already true at the start, the loop is skipped and neither happens.
Routine PnAds::ConnectionWatchdog(bool delayed) {
  while (!initialized) {
    note("ConnectionWatchdog: Try to connect!");
    initialized = device().online;
    if (initialized && delayed) {
      note("Internet connection available, will connect as soon as possible");
      connectionPending = true;
      co_return;
    }
    if (initialized) {
      note("Internet connection available, will try to connect now");
      UpdateConsentInformation();
    }
    // Also reached after an immediate success; the loop condition then ends the routine, unless
    // initialized was reset during the wait.
    co_await waitSeconds(watchdogSeconds);
  }
}

void PnAds::UpdateConsentInformation() {
  if (!currentPlatform) return;
  currentPlatform->UpdateConsentInformation();
  note("UpdateConsentInformation()");
}

void PnAds::RequestAppTrackingTransparency() {
  if (currentPlatform) currentPlatform->RequestAppTrackingTransparency();
}

bool PnAds::LoadingComplete() { return currentPlatform && currentPlatform->LoadingComplete(); }
bool PnAds::IsInterstitialAvailable() { return currentPlatform && currentPlatform->IsInterstitialAvailable(); }
bool PnAds::IsRewardedAvailable() { return currentPlatform && currentPlatform->IsRewardedAvailable(); }
bool PnAds::isConsentAccepted() { return currentPlatform && currentPlatform->IsConsentAccepted(); }
bool PnAds::RateAvailable() { return currentPlatform && currentPlatform->RateAvailable(); }
std::string PnAds::GetDeviceLanguage() { return currentPlatform ? currentPlatform->GetDeviceLanguage() : ""; }
std::string PnAds::GetText(const std::string& key) { return currentPlatform ? currentPlatform->GetText(key) : ""; }

void PnAds::EnterGame() {
  if (currentPlatform) currentPlatform->EnterGame();
}

void PnAds::ExitGame() {
  if (currentPlatform) currentPlatform->ExitGame();
}

void PnAds::ShowRewarded() {
  if (currentPlatform) currentPlatform->ShowRewarded();
}

void PnAds::ShowInterstitial() {
  if (currentPlatform) currentPlatform->ShowInterstitial();
}

void PnAds::OnLoaded() {
  note("OnLoaded()");
  if (currentPlatform) currentPlatform->OnLoaded();
}

void PnAds::OnLose() {
  // Tested before the backend, so offline listeners get their answer even on a platform without
  // one. They are called inside this method.
  if (!device().online) {
    onAdLoseClosedResult("false");
  } else if (currentPlatform) {
    currentPlatform->OnLose();
  }
}

void PnAds::OnWin() {
  if (!device().online) {
    onAdWinClosedResult("false");
  } else if (currentPlatform) {
    currentPlatform->OnWin();
  }
}

void PnAds::OnExitGame() {
  if (currentPlatform) currentPlatform->OnExitGame();
}

void PnAds::OnShare() {
  if (currentPlatform) currentPlatform->OnShare();
}

void PnAds::ShowRate() {
  if (currentPlatform) currentPlatform->ShowRate();
}

void PnAds::ShowNativeMessage(const std::string& message) {
  if (currentPlatform) currentPlatform->ShowNativeMessage(message);
}

void PnAds::SetLanguage(const std::string& language) {
  if (currentPlatform) currentPlatform->SetLanguage(language);
}

void PnAds::SetBannerPosition(BannerPosition position) {
  if (currentPlatform) currentPlatform->SetBannerPosition(position);
}

void PnAds::ResetConsent() {
  // The reset goes out first, so that it is not lost if closing ends the app.
  if (currentPlatform) currentPlatform->ResetConsent();
  CloseApp();
}

void PnAds::CloseApp() {
  if (currentPlatform) currentPlatform->CloseApp();
}

bool PnAds::IsReconnectionAvailable() const {
  // Needs both: the flag records that a delayed watchdog once saw a connection, and the device
  // check tells whether it is still there.
  const bool available = connectionPending && device().online;
  note(fmt::format("IsReconnnectionAvailable? {}", truthText(available)));
  return available;
}

// The first call makes the count 1, and from then on ConnectionRetry() answers false, as nothing
// in this class lowers the count.
void PnAds::ConnectionRetryUp() { note(fmt::format("ConnectionRetryUp: {}", ++connectionRetryCount)); }

void PnAds::onInitializationComplete(const std::string& /*data*/) {
  note("onInitializationComplete()");
  // There is one such listener at a time, since adding another replaces it. The test covers both
  // none set and one that has been destroyed.
  if (pn_initialization) pn_initialization->OnInitializationComplete();
}

void PnAds::onAdLoadClosedResult(const std::string& data) {
  note("onAdLoadClosedResult() data: " + data);
  fanOut(Placements::Load, data);
}

void PnAds::onAdWinClosedResult(const std::string& data) { fanOut(Placements::Win, data); }
void PnAds::onAdLoseClosedResult(const std::string& data) { fanOut(Placements::Lose, data); }
void PnAds::onAdExitClosedResult(const std::string& data) { fanOut(Placements::Exit, data); }

void PnAds::onAdRewardedClosedResult(const std::string& data) {
  note("onAdRewardedClosedResult() data: " + data);
  fanOut(Placements::AdRewarded, data);
}

void PnAds::onAdInterstitialClosedResult(const std::string& data) {
  note("onAdInterstitialClosedResult() data: " + data);
  fanOut(Placements::AdInterstitial, data);
}

void PnAds::onAppTrackingTransparencyRequestComplete(const std::string& data) {
  logInfo("onAppTrackingTransparencyRequestComplete: {}", data);
  ATTListeners.notify([&](auto& listener) { listener.onAppTrackingTransparencyRequestComplete(data == "true"); });
}

// Every listener hears of every placement, so each must check the placement before it acts, for
// instance before it grants a reward.
void PnAds::fanOut(Placements placement, const std::string& data) {
  pn_listeners.notify([&](IPNListener& listener) { listener.OnAdClose(placement, data == "true"); });
}

void PnAds::CallbackListener(const std::string& method, const std::optional<std::string>& args) {
  const auto answer = std::ranges::find(answers, method, &NamedAnswer::name);
  if (answer == answers.end()) return;
  if (args) {
    (this->*answer->method)(*args);
  } else {
    // Without args the handler runs later as a delayed call, so the caller finishes its own work
    // before listeners react.
    invoke(method, 0, [this, answer] { (this->*answer->method)({}); });
  }
}

}  // namespace trevant
