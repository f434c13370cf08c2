/*
 * Forwards the buttons of the consent pop-ups to PrivacyManager, which does the storing and
 * answering; the CCPA and revoke windows then destroy their own object, while the GDPR one leaves
 * its object in place.
 */
#include "game/services/privacy/ConsentPopUps.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Analytics.h"

namespace trevant {

void GuiCCPA::Accepted() {
  PrivacyManager::Instance()->OnAcceptCCPAButtonClick();
  destroy(object());
}

void GuiCCPA::NotAccepted() {
  PrivacyManager::Instance()->OnCancelCCPAButtonClick();
  destroy(object());
}

void GuiCCPA::ShowPrivacy() const { PrivacyManager::Instance()->OnPrivacyButtonClick(); }

void GuiGDPR::OnContinueButtonClick() const { PrivacyManager::Instance()->OnAcceptGDPRButtonClick(); }

void GuiGDPR::OnPrivacyButtonClick() const { PrivacyManager::Instance()->OnPrivacyButtonClick(); }

void GuiRevokeConsent::RevokeButton() {
  // Collection is switched off first, before the stored status goes back to Unknown.
  setDataCollection(false);
  PrivacyManager::Instance()->RevokeConsent();
  // Only the Android backend quits.
  destroy(object());
}

void GuiRevokeConsent::CancelButton() { destroy(object()); }

void GuiRevokeConsent::update() {
  if (backKeyReleased(*this)) CancelButton();
}

}  // namespace trevant
