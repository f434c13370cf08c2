/*
 * Counts frames and sums their unscaled time between start and stop, then names the band of the
 * rounded mean. The first instance registers itself; a later one destroys its own object.
 */
#include "game/services/analytics/AnalyticsFPS.h"

#include <ranges>

#include "engine/scene/Scene.h"

namespace trevant {
namespace {

struct Registered {
  Handle<AnalyticsFPS> m_instance;
};

}  // namespace

Handle<AnalyticsFPS> AnalyticsFPS::instance() { return slot<Registered>().m_instance; }

void AnalyticsFPS::awake() {
  if (instance()) {
    destroy(object());
  } else {
    slot<Registered>().m_instance = this;
  }
}

void AnalyticsFPS::StartFPSMeter() {
  // Ends a running count first; otherwise two routines would add to the same sums.
  stopRoutine(updateFPSRoutine);
  FPSSum = 0;
  elapsedTimeSum = 0;
  updateFPSRoutine = startRoutine(UpdateFPS());
}

Routine AnalyticsFPS::UpdateFPS() {
  for (;;) {
    ++FPSSum;
    elapsedTimeSum += gameTime().unscaledDelta();
    co_await nextFrame();
  }
}

std::string AnalyticsFPS::StopFPSMeter() {
  stopRoutine(updateFPSRoutine);
  if (elapsedTimeSum <= 0) return {};
  // For example, 1200 frames in 20 seconds give 60.
  return GetCategory(roundHalfEven(static_cast<float>(FPSSum) / elapsedTimeSum));
}

std::string AnalyticsFPS::GetCategory(int fps) const {
  for (const FPSCategory& band : std::views::reverse(m_categoryDefinitions)) {
    if (band.lowerLimit <= fps && fps <= band.upperLimit) return band.categoryName;
  }
  return {};
}

}  // namespace trevant
