/*
 * Answers a consent request from the settings in a later frame, or with a failure if the device is
 * offline at that moment.
 */
#include "platform/desktop/LocalConsent.h"

#include "platform/Settings.h"
#include "platform/desktop/Answers.h"

namespace trevant::desktop {

void LocalConsent::requestConsentInfoUpdate(const std::string& /*applicationKey*/,
                                            Handle<ConsentInfoListener> listener) {
  later([listener] {
    // The listener may have been destroyed between the request and the answer, so the handle is
    // tested here and not when the request is made.
    if (!listener) return;
    if (!device().online) {
      listener->onFailedToUpdateConsentInfo("no network");
      return;
    }
    const ConsentZone zone = settings().consentZone;
    listener->onConsentInfoUpdated({zone, zone == ConsentZone::none ? ShouldShowDialog::no : ShouldShowDialog::yes});
  });
}

}  // namespace trevant::desktop
