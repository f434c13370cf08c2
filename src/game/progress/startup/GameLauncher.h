#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/services/ads/IPNListener.h"

namespace trevant {

/// Drives start-up: consent, the tracking permission, remote parameters, ads and sign-in, then the scene "Loading".
/// Each step follows the answer to the one before; a request that nobody answers is given up.
class GameLauncher final : public Component, public IAppTackingTransparencyListener, public IPNCompleteListener {
 public:
  bool consent_accepted = false;
  /// The ads plug-in's consent, as last polled.
  bool consented = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void onAppTrackingTransparencyRequestComplete(bool status) override;
  void OnInitializationComplete() override {}
  void ChangeScene();

 private:
  enum class Awaited { nothing, consent, tracking };

  /// Makes sure that `answer` comes, with false, when the real one does not.
  void await(Awaited request, void (GameLauncher::*answer)(bool));
  Routine giveUpLater(Awaited request, void (GameLauncher::*answer)(bool));
  /// False for an answer that comes late or a second time.
  bool accept(Awaited request);

  void onConsent(bool result);
  Routine CheckForConsentResult();
  void requestTracking();
  Routine InitializeFirebase(std::function<void(bool)> callback);
  void onRemoteConfig(bool result);
  Routine ContinueWithConnection();
  Routine ContinueWithoutConnection();

  Awaited awaited_ = Awaited::nothing;
};

}  // namespace trevant
