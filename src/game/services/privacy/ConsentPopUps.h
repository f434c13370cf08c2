#pragma once

#include "engine/scene/Component.h"

namespace trevant {

/// Asks a player of the CCPA zone for consent.
class GuiCCPA final : public Component {
 public:
  void Accepted();
  void NotAccepted();
  void ShowPrivacy() const;
};

/// The game's own GDPR notice. No scene holds it, as the ads plug-in shows that zone's dialog.
class GuiGDPR final : public Component {
 public:
  void OnContinueButtonClick() const;
  void OnPrivacyButtonClick() const;
};

/// Lies over the settings screen; the back key cancels.
class GuiRevokeConsent final : public Component {
 public:
  /// Stops all collection, forgets the consent and quits.
  void RevokeButton();
  void CancelButton();

  void update() override;
};

}  // namespace trevant
