/*
 * Turns real seconds into game time and pays it out in fixed steps. After beginFrame, beginStep is
 * called until it gives false, with endStep closing each step; the remainder waits for the next
 * frame.
 */
#include "engine/core/GameTime.h"

#include <algorithm>

#include "engine/core/Slots.h"

namespace trevant {

void GameTime::beginFrame(double realSeconds) {
  // A two-second stall at scale 1 counts as a third of a second, about 16 steps.
  const double gameSeconds = held() ? 0 : std::clamp<double>(realSeconds * scale, 0, longestFrame);
  ++frame_;
  now_ += gameSeconds;
  unstepped_ += gameSeconds;
  unscaledNow_ += realSeconds;
  delta_ = static_cast<float>(gameSeconds);
  unscaledDelta_ = std::min(static_cast<float>(realSeconds), longestFrame);
}

bool GameTime::beginStep() {
  if (unstepped_ < fixedStep) return false;
  unstepped_ -= fixedStep;
  ++step_;
  inFixedStep_ = true;
  return true;
}

GameTime& gameTime() { return service<GameTime>(); }

}  // namespace trevant
