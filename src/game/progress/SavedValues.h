#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace trevant {

/// Logs a saved entry as damaged and drops it, so that it reads as its default from then on.
void dropDamaged(std::string_view key);

/// A saved integer. Anything but an integer from `least` to `most` is dropped as damaged.
int savedInt(std::string_view key, int fallback = 0, int least = 0, int most = std::numeric_limits<int>::max());

/// A saved string. A value of another type is dropped as damaged.
std::string savedString(std::string_view key, std::string_view fallback = {});

template <class Enum>
Enum savedEnum(std::string_view key, Enum last) {
  return static_cast<Enum>(savedInt(key, 0, 0, static_cast<int>(last)));
}

}  // namespace trevant
