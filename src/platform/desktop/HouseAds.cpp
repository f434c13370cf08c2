/*
 * Answers the game's calls to its ads plug-in by method name. Queries return a value at once,
 * while commands go to `command` and report their result later as a Java message carrying "true"
 * or "false". Showing an ad ends in exactly one such message, whether the ad was refused or its
 * screen was closed, so a game that waits for it can go on. Consent is kept as the mere existence
 * of a file and matters only in the GDPR zone.
 */
#include "platform/desktop/HouseAds.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/Settings.h"
#include "platform/desktop/Answers.h"
#include "platform/desktop/screens/AdScreens.h"

namespace trevant::desktop {
namespace {

constexpr std::string_view receiver = "PnAds";
/// This file of the data folder exists while the player consents.
constexpr std::string_view consentFile = "ad-consent";

/// The requests that show an interstitial, and their answers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> interstitials{
    {{"showInterstitial", "onAdInterstitialClosedResult"},
     {"onLoaded", "onAdLoadClosedResult"},
     {"onLose", "onAdLoseClosedResult"},
     {"onWin", "onAdWinClosedResult"}}};

void answer(std::string_view method, bool result) {
  // The view is captured without copying its characters, so `method` must outlive the call. The
  // callers pass string literals, which do.
  later([method, result] { deliverJavaMessage(receiver, method, result ? "true" : "false"); });
}

bool consentHolds() { return settings().consentZone != ConsentZone::gdpr || dataFolder().exists(consentFile); }

// With the setting `rewarded`, a rewarded ad is offered and an interstitial is not; with `all`,
// both are. Offline, neither is.
bool offered(bool rewarded) {
  return device().online && (settings().ads == AdsSetting::all || (rewarded && settings().ads == AdsSetting::rewarded));
}

}  // namespace

JavaValue HouseAds::call(std::string_view method, const JavaArguments& arguments) {
  if (method == "loading") return servicesStarted_;
  // Start-up waits for an interstitial, so one counts as ready even where its placements answer without it.
  if (method == "isInterstitialAvailable") return device().online;
  if (method == "isRewardedAvailable") return offered(true);
  if (method == "isConsentAccepted") return consentHolds();
  if (method == "rateAvailable") return true;
  // The last argument of these requests is handed back as the property's value, so the caller gets
  // what it passed in.
  if ((method == "getIntProperty" || method == "getStringProperty") && !arguments.empty()) return arguments.back();
  if (!command(method)) logWarning("The ads plug-in has no method {}", method);
  return {};
}

bool HouseAds::command(std::string_view method) {
  if (const auto found = std::ranges::find(interstitials, method, [](const auto& each) { return each.first; });
      found != interstitials.end()) {
    show(found->second, false);
  } else if (method == "showRewarded") {
    show("onAdRewardedClosedResult", true);
  } else if (method == "initializeServices") {
    servicesStarted_ = true;
    answer("onInitializationComplete", true);
  } else if (method == "updateConsentInformation") {
    updateConsentInformation();
  } else if (method == "resetConsent") {
    dataFolder().remove(consentFile);
  } else {
    // There is no banner to put away or bring back.
    return method == "initialize" || method == "enterGame" || method == "exitGame";
  }
  return true;
}

void HouseAds::show(std::string_view answerMethod, bool rewarded) {
  // A request made while an ad is on screen is refused with its own answer and leaves the running
  // ad alone.
  if (showing_ || !offered(rewarded)) {
    answer(answerMethod, false);
    return;
  }
  showing_ = true;
  // `showing_` is cleared before the answer is posted, so a game that reacts to the answer by
  // asking for another ad is not refused on account of this one.
  showAdScreen(rewarded, whileAlive(*this, [this, answerMethod](bool watched) {
                 showing_ = false;
                 answer(answerMethod, watched);
               }));
}

void HouseAds::updateConsentInformation() {
  // The order matters: while consent holds, the exchange is not reached, so the one question of
  // this launch is not used up.
  if (consentHolds() || std::exchange(askedForConsent_, true)) return;
  showConsentScreen([](bool accepted) {
    if (accepted && !dataFolder().write(consentFile, "accepted\n")) logWarning("The consent could not be stored");
  });
}

}  // namespace trevant::desktop
