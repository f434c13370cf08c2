#pragma once

#include "engine/core/Handle.h"
#include "platform/JavaBridge.h"

namespace trevant::desktop {

/// The ads plug-in of the desktop: a house card in the placements that the settings switch on, and the consent
/// dialog of the GDPR zone. The card needs no network, but is offered only while the device is online.
class HouseAds final : public JavaObject, public Referable {
 public:
  JavaValue call(std::string_view method, const JavaArguments& arguments) override;

 private:
  bool command(std::string_view method);
  void show(std::string_view answerMethod, bool rewarded);
  void updateConsentInformation();

  bool servicesStarted_ = false;
  bool showing_ = false;
  /// A player who declines is asked again at the next launch, not before.
  bool askedForConsent_ = false;
};

}  // namespace trevant::desktop
