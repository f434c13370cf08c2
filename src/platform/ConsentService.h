#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace trevant {

enum class ConsentZone { unknown, none, gdpr, ccpa };
enum class ShouldShowDialog { unknown, yes, no };

struct ConsentInfo {
  ConsentZone zone = ConsentZone::unknown;
  ShouldShowDialog shouldShowDialog = ShouldShowDialog::unknown;
};

class ConsentInfoListener {
 public:
  virtual ~ConsentInfoListener() = default;
  virtual void onConsentInfoUpdated(const ConsentInfo& info) = 0;
  virtual void onFailedToUpdateConsentInfo(const std::string& reason) = 0;
};

/// Knows which privacy law applies to the player.
class ConsentService {
 public:
  virtual ~ConsentService() = default;
  /// Answers once, in a later frame, unless the listener is gone by then.
  virtual void requestConsentInfoUpdate(const std::string& applicationKey, Handle<ConsentInfoListener> listener) = 0;
};

}  // namespace trevant
