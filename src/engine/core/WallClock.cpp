/*
 * Reads the system clock, or adds the frames' unscaled time to a virtual start; shift_ moves
 * either. The virtual clock needs a GameTime service and runs on while game time is held.
 */
#include "engine/core/WallClock.h"

#include <ctime>

#include "engine/core/GameTime.h"
#include "engine/core/Slots.h"

namespace trevant {

using std::chrono::milliseconds;

WallClock::Instant WallClock::now() const {
  if (!virtualStart_) return std::chrono::floor<milliseconds>(std::chrono::system_clock::now()) + shift_;
  const std::chrono::duration<double> played(gameTime().unscaledNow());
  return *virtualStart_ + std::chrono::round<milliseconds>(played) + shift_;
}

std::chrono::seconds WallClock::utcOffset() const {
  if (virtualStart_) return {};
  // Uses the shifted time, so a shift across a daylight saving change also changes the offset.
  const std::time_t instant = std::chrono::system_clock::to_time_t(now());
  std::tm local{};
  localtime_r(&instant, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

WallClock& wallClock() { return service<WallClock>(); }

}  // namespace trevant
