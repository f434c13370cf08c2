/*
 * Runs start-up as a chain in which each answer starts the next request: consent, tracking
 * permission, remote configuration, then the wait for ads and the sign-in that leads to the next
 * scene. The consent and tracking requests share awaited_, which names the one answer now
 * expected; a timer supplies false if it stays away. Without a connection the consent polling is
 * skipped and a short fixed wait replaces the one for ads.
 */
#include "game/progress/startup/GameLauncher.h"

#include "engine/core/Display.h"
#include "engine/scene/Scenes.h"
#include "game/localisation/LanguageSettings.h"
#include "game/progress/base/Logger.h"
#include "game/services/LogText.h"
#include "game/services/ads/PnAds.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "game/services/parameters/FirebaseManager.h"
#include "game/services/parameters/ServerParameters.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr float patienceSeconds = 5;
constexpr int consentPolls = 10;
constexpr int adCountdown = 20;
constexpr int offlineWaits = 5;

void note(std::string_view line) { Pellonix::log("GameLauncher", line); }

bool adsAreReady() {
  const bool loaded = PnAds::instance()->LoadingComplete();
  const bool interstitial = PnAds::instance()->IsInterstitialAvailable();
  note(fmt::format("Loading Complete: {}, Interstitial Available: {}", truthText(loaded), truthText(interstitial)));
  return loaded && interstitial;
}

}  // namespace

void GameLauncher::awake() {
  note("Awake()");
  display().keepAwake = true;
  gameTime().scale = 1;
}

void GameLauncher::start() {
  note("Start()");
  const Handle<PnAds> ads = PnAds::instance();
  ads->AddCompleteListener(this);
  ads->AddListener(this);
  Language::LanguageSettings::InitLanguage();
  ads->Initialize();
  // Armed before the request goes out, so that an answer given during the call itself is already
  // expected.
  await(Awaited::consent, &GameLauncher::onConsent);
  PrivacyManager::Instance()->RequestBegin(whileAlive(*this, [this](bool result) { onConsent(result); }));
}

void GameLauncher::onDestroy() {
  if (const Handle<PnAds> ads = PnAds::instance()) ads->RemoveListener(this);
}

// Only one request can be awaited at a time; a new one replaces the old, whose timer then finds a
// different value and ends.
void GameLauncher::await(Awaited request, void (GameLauncher::*answer)(bool)) {
  awaited_ = request;
  startRoutine(giveUpLater(request, answer));
}

Routine GameLauncher::giveUpLater(Awaited request, void (GameLauncher::*answer)(bool)) {
  // Five seconds pass first, and after them the routine holds on for as long as the player is
  // being asked, so a question still on screen is not cut short.
  co_await waitSeconds(patienceSeconds);
  while (PrivacyManager::Instance()->IsAskingPlayer()) co_await nextFrame();
  // If consent was answered after two seconds, awaited_ no longer says consent when this timer
  // wakes at five, and the timer does nothing.
  if (awaited_ != request) co_return;
  note("No answer came; going on without one");
  (this->*answer)(false);
}

bool GameLauncher::accept(Awaited request) {
  if (awaited_ != request) return false;
  // Clearing the field makes accept() refuse both a repeated answer and the timer's.
  awaited_ = Awaited::nothing;
  return true;
}

void GameLauncher::onConsent(bool result) {
  if (!accept(Awaited::consent)) return;
  consent_accepted = result;
  if (device().online) {
    startRoutine(CheckForConsentResult());
  } else {
    requestTracking();
  }
}

Routine GameLauncher::CheckForConsentResult() {
  note("Check for consent result");
  PnAds::instance()->UpdateConsentInformation();
  // Polls up to ten times, a second apart. The pause also follows a successful poll, so consent
  // found on the third poll moves on after about three seconds.
  for (int poll = 0; poll < consentPolls && !consented; ++poll) {
    consented = PnAds::instance()->isConsentAccepted();
    PrivacyManager::Instance()->ConfirmAdConsent(consented);
    note(fmt::format("Waiting for consent accepted:  consented: {}", truthText(consented)));
    co_await waitSeconds(1);
  }
  requestTracking();
  note(consented ? "Concent Accepted. Ad initialization will continue" : "No consent. Going on without it");
}

void GameLauncher::requestTracking() {
  await(Awaited::tracking, &GameLauncher::onAppTrackingTransparencyRequestComplete);
  PnAds::instance()->RequestAppTrackingTransparency();
}

// The status is not used: a refusal and a timeout continue just as a grant does.
void GameLauncher::onAppTrackingTransparencyRequestComplete(bool /*status*/) {
  if (!accept(Awaited::tracking)) return;
  note("onAppTrackingTransparencyRequestComplete");
  startRoutine(InitializeFirebase(whileAlive(*this, [this](bool result) { onRemoteConfig(result); })));
}

Routine GameLauncher::InitializeFirebase(std::function<void(bool)> callback) {
  co_await nextFrame();
  const Handle<FirebaseManager> firebase = FirebaseManager::Instance();
  if (!firebase) co_return;
  firebase->Initialize([callback](bool result) {
    note(truthText(result));
    // Both calls are made whatever the result, and before the callback continues the chain.
    ServerParameters::Instance()->GetCrossPromotion();
    ServerParameters::Instance()->Initialize();
    callback(result);
  });
}

void GameLauncher::onRemoteConfig(bool result) {
  note(truthText(result));
  FirebaseManager::Instance()->GetValueString("ad_providers_settings");
  const bool online = device().online;
  PnAds::instance()->InitializeWatchdog(!online);
  startRoutine(online ? ContinueWithConnection() : ContinueWithoutConnection());
}

Routine GameLauncher::ContinueWithConnection() {
  note("Continue With Internet Connection");
  PnAds::instance()->InitializeServices(consented);
  // Readiness is checked before each pause, so ads that are already there cost no wait. Counting
  // from 20 down to 0 allows at most 21 pauses of one second.
  for (int counter = adCountdown; counter >= 0 && !adsAreReady(); --counter) {
    co_await waitSeconds(1);
    note(fmt::format("Waiting for Ad ... ({})", counter));
  }
  note("Initialization complete with Interstitial ready!");
  ChangeScene();
}

Routine GameLauncher::ContinueWithoutConnection() {
  note("Continue Without Internet Connection");
  for (int wait = 0; wait < offlineWaits; ++wait) co_await waitSeconds(1);
  ChangeScene();
}

void GameLauncher::ChangeScene() {
  note("Change Scene!");
  // The scene is loaded from the sign-in's callback whether or not the sign-in succeeded.
  GoogleServiceManager::Instance()->Authenticate([](bool /*success*/) { scenes().load("Loading"); });
}

}  // namespace trevant
