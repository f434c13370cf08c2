/*
 * Finds out whether the player must be asked for consent, stores the outcome in the preferences
 * and answers the caller of RequestBegin with a bool. A request passes through ServiceRequest to
 * the consent service, which reports back through onConsentInfoUpdated or
 * onFailedToUpdateConsentInfo. settleZone then answers at once or brings up the CCPA pop-up, and
 * in that case the answer waits for a button. The status is read from the preferences at each
 * query, while the callback and the ad consent flags live only in this object.
 */
#include "game/services/privacy/PrivacyManager.h"

#include <array>
#include <utility>

#include "engine/io/Prefs.h"
#include "game/progress/base/Logger.h"
#include "game/services/ads/PnAds.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

namespace trevant {
namespace {

using enum PrivacyConsentStatus;

constexpr double popUpDelay = 0.1;
// The three name tables are indexed by the enumerators' numeric values, so their order must follow
// the enums. A value without a name makes at() in nameIn throw.
constexpr std::array statusNames{"Unknown", "GDPR_accepted", "CCPA_accepted", "CCPA_not_accepted", "Unnecessary"};
constexpr std::array zoneNames{"UNKNOWN", "NONE", "GDPR", "CCPA"};
constexpr std::array dialogNames{"UNKNOWN", "TRUE", "FALSE"};

struct Cached {
  Handle<PrivacyManager> _instance;
};

void note(std::string_view line) { Pellonix::log("PrivacyManager", line); }

template <class Names, class Value>
const char* nameIn(const Names& names, Value value) {
  return names.at(static_cast<std::size_t>(value));
}

PrivacyConsentStatus knownStatus(PrivacyConsentStatus status) {
  // Applied on reading and on writing, so a stored number outside the known range counts as
  // Unknown and the player can be asked again.
  return status >= GDPR_accepted && status <= Unnecessary ? status : Unknown;
}

}  // namespace

Handle<PrivacyManager> PrivacyManager::Instance() {
  Handle<PrivacyManager>& instance = slot<Cached>()._instance;
  // The search is repeated only while the kept handle tests false.
  if (!instance) instance = findOfType<PrivacyManager>();
  return instance;
}

void PrivacyManager::awake() {
  note("Awake()");
  const PlatformId platform = device().platform;
  if (platform != PlatformId::android && platform != PlatformId::iphone) {
    note("Stack Consent ID Not used on this platform");
    return;
  }
  stackConsentKey = platform == PlatformId::android ? settings().consentKeyAndroid : settings().consentKeyApple;
  note("Stack Consent ID: ");
}

void PrivacyManager::RequestBegin(std::function<void(bool)> answer) {
  // Stored before anything else, because finish may call it before RequestBegin returns, for
  // instance when consent is already accepted.
  callback = std::move(answer);
  // Only a GDPR acceptance skips the service; after a CCPA answer the zone is requested again.
  if (IsGDPRAccepted()) {
    note("User already accept consent");
    finish(true);
    return;
  }
  note(fmt::format("Actual status is: {}", nameIn(statusNames, GetPrivacyConsentStatus())));
  note("Begin Web Request...");
  ServiceRequest();
}

void PrivacyManager::ServiceRequest() {
  note("Service Request");
  auto* consentManager = findService<ConsentService>();
  // Being offline is tested first and answers true, while a missing consent service answers false.
  // Neither touches the stored status.
  if (!device().online) {
    Pellonix::log("GDPRManager", "No Internet Connection!", Pellonix::logType::warning);
    finish(true);
  } else if (consentManager == nullptr) {
    note("consentManager is null");
    finish(false);
  } else {
    consentManager->requestConsentInfoUpdate(stackConsentKey, this);
    note("ServiceRequest()");
  }
}

void PrivacyManager::onConsentInfoUpdated(const ConsentInfo& info) {
  note(fmt::format("Should Show Consent Dialogue? : {}", nameIn(dialogNames, info.shouldShowDialog)));
  note(fmt::format("Consent Zone: {}", nameIn(zoneNames, info.zone)));
  if (info.shouldShowDialog == ShouldShowDialog::yes) {
    settleZone(info.zone);
    return;
  }
  // Unnecessary replaces only Unknown, so an answer the player gave earlier is kept.
  if (GetPrivacyConsentStatus() == Unknown) ChangePrivacyConsentStatus(Unnecessary);
  finish(true);
}

void PrivacyManager::settleZone(ConsentZone zone) {
  if (zone == ConsentZone::ccpa) {
    note("CCPA (Consent Zone)");
    // The pop-up is shown only while neither a yes nor a no is stored. Returning without finish
    // keeps the caller waiting until a button handler answers.
    if (!IsCCPAAccepted() && !IsConsentCanceled()) {
      startRoutine(ShowConsentPopup(CCPA));
      return;
    }
  } else if (zone == ConsentZone::gdpr) {
    note("GDPR (Consent Zone)");
    // Must come before ConfirmAdConsent(false), which withholds only an acceptance that is already
    // stored. The status then goes from GDPR_accepted back to Unknown, with a mark that lets a
    // later consent restore it.
    ChangePrivacyConsentStatus(GDPR_accepted);
    // This answer may come after start-up has given up on it and asked the plug-in.
    if (adConsentMissing_) ConfirmAdConsent(false);
  } else {
    note("NONE or UNKNOWN (Consent Zone)");
  }
  finish(true);
}

void PrivacyManager::onFailedToUpdateConsentInfo(const std::string& reason) {
  note("On Failed To Update Consent Info: " + reason);
  finish(false);
}

void PrivacyManager::finish(bool result) {
  // Calling an empty std::function would throw, so an answer without a preceding RequestBegin is
  // dropped. The callback stays stored after use.
  if (callback) callback(result);
}

// False during the short delay before the pop-up, as its object becomes active only afterwards.
bool PrivacyManager::IsAskingPlayer() const { return CCPA && CCPA->active(); }

void PrivacyManager::ConfirmAdConsent(bool consented) {
  // A missing ad consent turns a stored GDPR_accepted into Unknown and remembers that. A later
  // consent puts it back once, since the exchange clears the mark. Without a withheld acceptance a
  // consent leaves the status alone, so a CCPA answer is not overwritten.
  adConsentMissing_ = !consented;
  if (!consented && IsGDPRAccepted()) {
    acceptanceWithheld_ = true;
    ChangePrivacyConsentStatus(Unknown);
  } else if (consented && std::exchange(acceptanceWithheld_, false)) {
    ChangePrivacyConsentStatus(GDPR_accepted);
  }
}

PrivacyConsentStatus PrivacyManager::GetPrivacyConsentStatus() const {
  return knownStatus(static_cast<PrivacyConsentStatus>(prefs().getInt(consentPlayerPref)));
}

void PrivacyManager::ChangePrivacyConsentStatus(PrivacyConsentStatus status) const {
  prefs().setInt(consentPlayerPref, static_cast<int>(knownStatus(status)));
  // Flushed at once, so the choice is not left unsaved if the game ends right after it.
  prefs().flush();
}

bool PrivacyManager::IsConsentAccepted() const { return IsGDPRAccepted() || IsCCPAAccepted(); }
bool PrivacyManager::IsGDPRAccepted() const { return GetPrivacyConsentStatus() == GDPR_accepted; }
bool PrivacyManager::IsCCPAAccepted() const { return GetPrivacyConsentStatus() == CCPA_accepted; }
bool PrivacyManager::IsConsentCanceled() const { return GetPrivacyConsentStatus() == CCPA_not_accepted; }

void PrivacyManager::RevokeConsent() const {
  ChangePrivacyConsentStatus(Unknown);
  PnAds::instance()->ResetConsent();
}

void PrivacyManager::OnPrivacyButtonClick() const { browser().open(settings().privacyPage); }

void PrivacyManager::OnAcceptGDPRButtonClick() {
  ChangePrivacyConsentStatus(GDPR_accepted);
  finish(true);
}

void PrivacyManager::OnAcceptCCPAButtonClick() {
  // The status is stored before finish, so a callback that queries it already sees the new answer.
  ChangePrivacyConsentStatus(CCPA_accepted);
  HideConsentRequest(CCPA);
  finish(true);
}

void PrivacyManager::OnCancelCCPAButtonClick() {
  ChangePrivacyConsentStatus(CCPA_not_accepted);
  HideConsentRequest(CCPA);
  finish(false);
}

Routine PrivacyManager::ShowConsentPopup(Handle<Object> obj) {
  note("Show Consent Popup");
  co_await waitRealSeconds(popUpDelay);
  // The object may be gone after the wait, so the handle is tested here and not before it.
  if (obj) obj->setActive(true);
}

void PrivacyManager::HideConsentRequest(Handle<Object> obj) {
  if (obj) obj->setActive(false);
}

}  // namespace trevant
