#include "game/crosspromotion/proxy/PnAdsCrossPromotionProxy.h"

#include "engine/core/Log.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/Pieces.h"
#include "game/services/ads/PnAds.h"
#include "platform/JavaBridge.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

Routine awaitAdsBridge() {
  while (!PnAds::instance()) co_await nextFrame();
}

std::string askPlugIn() {
  const auto plugIn = javaBridge().openClass("com.pellon.PnAds");
  return plugIn ? valueOr(plugIn->callStatic("GetCrossPromotionAds", {}), std::string()) : std::string();
}

}  // namespace

ProxyLine readProxyLine(std::string_view line, AdType type) {
  const std::vector<std::string> pieces = splitAt(line, "#");
  const auto count = numberIn(pieces.front());
  if (!count || *count < 0) return {.error = "the number of games is unreadable"};
  const auto games = static_cast<std::size_t>(*count);
  if (pieces.size() < 2 * games + 1) return {.error = "there are fewer games than announced"};
  ProxyLine result;
  for (std::size_t game = 0; game < games; ++game) {
    result.ads.push_back(std::make_shared<CrossPromotionAd>(pieces[2 * game + 1], pieces[2 * game + 2], type, 0));
  }
  return result;
}

void PnAdsCrossPromotionProxy::start() { startRoutine(awaitAdsBridge()); }

void PnAdsCrossPromotionProxy::InitCrossPromotion() {
  if (std::exchange(m_IsInitialized, true)) return;
  const std::string line = askPlugIn();
  const AdType type = m_CrossPromotionManager->adType();
  if (type == AdType::Interstitial || line.empty()) return;
  note("Setting crosspromotion ads with line: " + line);
  const ProxyLine read = readProxyLine(line, type);
  if (!read.error.empty()) note("Error parsing crosspromotion ads: " + read.error);
  for (const CrossPromotionAdPtr& ad : read.ads) {
    m_AdsList.push_back(ad);
    note("Ad correclty added to crossPromotion ads list");
  }
}

void PnAdsCrossPromotionProxy::note(std::string_view message) const {
  if (m_Debug) logInfo("-- CrossPromotionInitializer -- {}", message);
}

}  // namespace trevant::PnLib::CrossPromotion
