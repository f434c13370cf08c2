/*
 * Formats instants for display, shifting them by the wall clock's UTC offset first.
 */
#include "game/services/DateText.h"

#include <fmt/core.h>

#include "game/progress/LocalTime.h"

namespace trevant {
namespace {

LocalTime localTimeOf(WallClock::Instant instant) {
  return LocalTime(instant.time_since_epoch() + wallClock().utcOffset());
}

}  // namespace

std::string dateText(WallClock::Instant instant) {
  // Rounded down to the day after the shift, so 23:30 UTC at an offset of two hours already gives
  // the next day's date.
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(localTimeOf(instant)));
  return fmt::format("{:02}-{:02}-{:04}", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                     static_cast<int>(date.year()));
}

std::string dateAndTimeText(WallClock::Instant instant) { return timeText(localTimeOf(instant)); }

}  // namespace trevant
