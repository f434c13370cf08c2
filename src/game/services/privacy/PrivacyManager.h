#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "platform/ConsentService.h"

namespace trevant {

/// The numbers are saved.
enum class PrivacyConsentStatus { Unknown, GDPR_accepted, CCPA_accepted, CCPA_not_accepted, Unnecessary };

/// Settles the player's privacy consent at start-up and keeps the outcome.
class PrivacyManager final : public Component, public ConsentInfoListener {
 public:
  static constexpr std::string_view consentPlayerPref = "Consent_value";

  /// The CCPA pop-up, inactive until it is shown.
  Handle<Object> CCPA;

  /// The first one in the loaded scenes.
  static Handle<PrivacyManager> Instance();

  void awake() override;

  void RequestBegin(std::function<void(bool)> answer);
  /// The CCPA pop-up is waiting for the player.
  bool IsAskingPlayer() const;
  /// In the GDPR zone the player answers in the ads plug-in's dialog, so an acceptance holds only while the
  /// plug-in reports it.
  void ConfirmAdConsent(bool consented);

  bool IsConsentAccepted() const;
  PrivacyConsentStatus GetPrivacyConsentStatus() const;
  void ChangePrivacyConsentStatus(PrivacyConsentStatus status) const;
  bool IsGDPRAccepted() const;
  bool IsCCPAAccepted() const;
  bool IsConsentCanceled() const;
  /// Forgets the consent and quits.
  void RevokeConsent() const;

  void OnPrivacyButtonClick() const;
  void OnAcceptGDPRButtonClick();
  void OnAcceptCCPAButtonClick();
  void OnCancelCCPAButtonClick();
  Routine ShowConsentPopup(Handle<Object> obj);
  static void HideConsentRequest(Handle<Object> obj);

  void onConsentInfoUpdated(const ConsentInfo& info) override;
  void onFailedToUpdateConsentInfo(const std::string& reason) override;

 private:
  void ServiceRequest();
  void settleZone(ConsentZone zone);
  void finish(bool result);

  std::function<void(bool)> callback;
  std::string stackConsentKey;
  bool adConsentMissing_ = false;
  bool acceptanceWithheld_ = false;
};

}  // namespace trevant
