/*
 * Fills the list of promoted games from one line of text that a Java plug-in supplies.
 * InitCrossPromotion asks for the line, has it parsed, and makes an ad of the manager's type from
 * each game; the manager must be set before that call.
 */
#include "game/crosspromotion/proxy/PnAdsCrossPromotionProxy.h"

#include "engine/core/Log.h"
#include "game/crosspromotion/Addresses.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/services/ads/PnAds.h"
#include "platform/JavaBridge.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

Routine awaitAdsBridge() {
  while (!PnAds::instance()) co_await nextFrame();
}

std::string askPlugIn() {
  // A class that cannot be opened gives an empty text, which the caller takes as no ads.
  const auto plugIn = javaBridge().openClass("com.pellon.PnAds");
  return plugIn ? valueOr(plugIn->callStatic("GetCrossPromotionAds", {}), std::string()) : std::string();
}

}  // namespace

void PnAdsCrossPromotionProxy::start() { startRoutine(awaitAdsBridge()); }

void PnAdsCrossPromotionProxy::InitCrossPromotion() {
  // The flag is set first, so later calls do nothing even if this one finds no line.
  if (std::exchange(m_IsInitialized, true)) return;
  const std::string line = askPlugIn();
  const AdType type = m_CrossPromotionManager->adType();
  if (type == AdType::Interstitial || line.empty()) return;
  note("Setting crosspromotion ads with line: " + line);
  const ProxyLine read = readProxyLine(line);
  // An error does not end the work: games that were read are still added.
  if (!read.error.empty()) note("Error parsing crosspromotion ads: " + read.error);
  for (const ProxyLine::Game& game : read.games) {
    m_AdsList.push_back(std::make_shared<CrossPromotionAd>(game.url, game.imageUrl, type, 0));
    note("Ad correclty added to crossPromotion ads list");
  }
}

void PnAdsCrossPromotionProxy::note(std::string_view message) const {
  if (m_Debug) logInfo("-- CrossPromotionInitializer -- {}", message);
}

}  // namespace trevant::PnLib::CrossPromotion
