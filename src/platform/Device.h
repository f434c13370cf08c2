#pragma once

#include <string>
#include <string_view>

namespace trevant {

/// On an `other` platform the game has no ads or notification backend.
enum class PlatformId { android, iphone, editor, other };

std::string_view toString(PlatformId platform);

/// What the phone tells about itself.
struct Device {
  PlatformId platform = PlatformId::android;
  /// Whether any network is reachable now.
  bool online = true;
  /// The English name of the system's language, such as "Spanish".
  std::string language = "English";
  std::string model;
};

Device& device();

}  // namespace trevant
