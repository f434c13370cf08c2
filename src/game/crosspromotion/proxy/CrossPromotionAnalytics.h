#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/crosspromotion/CrossPromotionAd.h"

namespace trevant::PnLib::CrossPromotion {

class CrossPromotionManager;

/// The sender of click events to the maker's web service. It listens once the manager has a proxy.
class CrossPromotionAnalytics final : public Component {
 public:
  CrossPromotionAnalytics();

  Handle<CrossPromotionManager> crossPromotionManager;
  std::string m_OnClickMessageUrlFormat =
      "{0}?originpkg={1}&destpkg={2}&icon={3}&crossmode={4}&lang={5}&exp={6}&country={7}&type={7}";
  std::string m_CrossPromotionIconEventURL;

  /// No event is defined for a click.
  static void AdOnClicked(const CrossPromotionAdPtr& /*crossPromotionAd*/) {}
  const std::string& GetEventUrl() const { return m_CrossPromotionIconEventURL; }
  static int GetCrossPromotionExp() { return 0; }
  /// The service's code for a kind of view and its look, such as "bub" for a big bubble.
  static std::string GetType(AdType adType, int mode);
  static Routine SendBubbleClickedRoutine(std::string request);

  void start() override;

 private:
  Routine listenOnceProxied();
};

}  // namespace trevant::PnLib::CrossPromotion
