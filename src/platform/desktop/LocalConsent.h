#pragma once

#include "platform/ConsentService.h"

namespace trevant::desktop {

/// Reports the zone of the settings, and wants a dialog in every zone that has a privacy law.
class LocalConsent final : public ConsentService {
 public:
  void requestConsentInfoUpdate(const std::string& applicationKey, Handle<ConsentInfoListener> listener) override;
};

}  // namespace trevant::desktop
