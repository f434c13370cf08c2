#pragma once

#include <functional>

namespace trevant::desktop {

/// "SystemAd": a house card that ends by itself after three seconds, with true, or by "Skip", with false.
void showAdScreen(bool rewarded, const std::function<void(bool watched)>& closed);

/// "SystemConsent", with "Accept" and "Decline".
void showConsentScreen(const std::function<void(bool accepted)>& closed);

}  // namespace trevant::desktop
