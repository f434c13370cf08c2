/*
 * Gives each platform its printable name, with "Other" for whatever the switch does not name, and
 * reaches the shared device record.
 */
#include "platform/Device.h"

#include "engine/core/Slots.h"

namespace trevant {

std::string_view toString(PlatformId platform) {
  switch (platform) {
    case PlatformId::android: return "Android";
    case PlatformId::iphone: return "iPhone";
    case PlatformId::editor: return "Editor";
    case PlatformId::other: break;
  }
  return "Other";
}

Device& device() { return slot<Device>(); }

}  // namespace trevant
