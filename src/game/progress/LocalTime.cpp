/*
 * Reads the wall clock as local time and converts such times to and from a fixed text form.
 * Parsing relies on formatting to check its result.
 */
#include "game/progress/LocalTime.h"

#include <fmt/core.h>

#include "engine/core/WallClock.h"
#include "game/progress/blocks/SavedText.h"

namespace trevant {

LocalTime localNow() { return LocalTime(wallClock().now().time_since_epoch() + wallClock().utcOffset()); }

std::string timeText(LocalTime time) {
  using namespace std::chrono;
  // Rounding down rather than towards zero keeps the time of day positive for dates before 1970.
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> parseTime(std::string_view text) {
  using namespace std::chrono;
  // The fixed length also keeps each `substr` below within the text.
  if (text.size() != timeText(earliestTime).size()) return std::nullopt;
  const auto number = [text](std::size_t at, std::size_t digits) {
    // An unreadable field becomes 0; a zero month or day fails `ok()`, and the final comparison
    // catches the rest.
    return parseNumber<std::uint16_t>(text.substr(at, digits)).value_or(0);
  };
  const year_month_day date{year(number(0, 4)), month(number(5, 2)), day(number(8, 2))};
  if (!date.ok()) return std::nullopt;
  const LocalTime time = local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
  // Writing it back exposes wrong separators, stray characters and a 25th hour alike.
  return timeText(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace trevant
