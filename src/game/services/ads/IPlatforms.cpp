/*
 * Stores a backend's answer function and forwards answers to it; an empty one is logged once and
 * then skipped, since calling it would throw.
 */
#include "game/services/ads/IPlatforms.h"

#include "game/progress/base/Logger.h"

namespace trevant {

void BasePlatforms::Initialize(Answer answer) {
  Pellonix::log("BasePlatform", "Initialize");
  callback = std::move(answer);
  if (!callback) Pellonix::log("BasePlatform", "Callback not assigned");
}

void BasePlatforms::Callback(const std::string& method, const std::string& value) const {
  if (callback) callback(method, value);
}

}  // namespace trevant
