/*
 * Logs what the desktop editor is asked to do, and answers the tracking request with "true" before
 * it returns.
 */
#include "game/services/ads/EditorPlatform.h"

#include "game/progress/base/Logger.h"

namespace trevant {

void EditorPlatform::RequestAppTrackingTransparency() {
  note("RequestAppTrackingTransparency()");
  Callback("onAppTrackingTransparencyRequestComplete", "true");
}

void EditorPlatform::note(std::string_view line) { Pellonix::log("EditorPlatform", line); }

}  // namespace trevant
