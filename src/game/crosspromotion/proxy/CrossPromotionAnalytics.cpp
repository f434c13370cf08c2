/*
 * Connects a handler to the manager's ad clicks as soon as the manager has a proxy, checking once
 * a frame until then. It also supplies the type codes for views and a routine that sends a
 * prepared request.
 */
#include "game/crosspromotion/proxy/CrossPromotionAnalytics.h"

#include "engine/core/Log.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/WebRoutines.h"
#include "platform/Settings.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

// With "bu" and "sbe", mode 1 gives "bub"; a mode outside 0 to 2 leaves "bu".
std::string withLook(std::string code, std::string_view looks, int mode) {
  if (mode >= 0 && mode < std::ssize(looks)) code += looks[static_cast<std::size_t>(mode)];
  return code;
}

}  // namespace

CrossPromotionAnalytics::CrossPromotionAnalytics()
    : m_CrossPromotionIconEventURL(settings().webService + "/WebCheckIcon/CrossPromoIconEvent.aspx") {}

void CrossPromotionAnalytics::start() {
  if (!crossPromotionManager) return logWarning("-- CrossPromotion -- Analytics - crossPromotionManager not set");
  startRoutine(listenOnceProxied());
}

Routine CrossPromotionAnalytics::listenOnceProxied() {
  while (crossPromotionManager && !crossPromotionManager->proxy) co_await nextFrame();
  // Tested again because the loop also ends when the manager is gone.
  if (crossPromotionManager) crossPromotionManager->onAdClicked.connect(*this, AdOnClicked);
}

std::string CrossPromotionAnalytics::GetType(AdType adType, int mode) {
  switch (adType) {
    case AdType::Banner: return "ba";
    case AdType::Bubble: return withLook("bu", "sbe", mode);
    case AdType::Interstitial: return withLook("i", "smb", mode);
  }
  return {};
}

Routine CrossPromotionAnalytics::SendBubbleClickedRoutine(std::string request) {
  // The fetch needs a place for its response, but success or failure is not looked at.
  HttpResponse unread;
  co_await fetch(std::move(request), unread);
}

}  // namespace trevant::PnLib::CrossPromotion
