#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace trevant {

/// 100 nanoseconds, the unit in which times are saved.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and time of day as the player's clock shows it.
using LocalTime = std::chrono::local_time<Ticks>;

/// The years 1 to 9999.
inline constexpr LocalTime earliestTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
inline constexpr LocalTime endOfTime = std::chrono::local_days(std::chrono::year(10'000) / 1 / 1);

LocalTime localNow();
/// "2024-03-09 17:05:00".
std::string timeText(LocalTime time);
/// None unless the text is a real date and time in the form of `timeText`.
std::optional<LocalTime> parseTime(std::string_view text);

}  // namespace trevant
