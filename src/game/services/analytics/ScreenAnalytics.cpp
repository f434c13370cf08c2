/*
 * Checks once a frame, in a routine so that start returns at once, and destroys the component as
 * its last step.
 */
#include "game/services/analytics/ScreenAnalytics.h"

#include "engine/scene/Scene.h"
#include "game/services/ads/PnAds.h"

namespace trevant {

void ScreenAnalytics::start() { startRoutine(waitForAds()); }

Routine ScreenAnalytics::waitForAds() {
  while (!PnAds::instance()) co_await nextFrame();
  destroyComponent(this);
}

}  // namespace trevant
