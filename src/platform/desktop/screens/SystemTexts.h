#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace trevant::desktop {

/// An English text of the platform's screens in the device's language, from "Language/<language>/platform.json".
/// It stays as it is when that table lacks it. As on a phone, the language chosen inside the game does not count.
std::string translated(std::string_view english);

/// The same, with the values in the places of its "{}".
template <class... Values>
std::string translated(std::string_view english, const Values&... values) {
  return fmt::format(fmt::runtime(translated(english)), values...);
}

}  // namespace trevant::desktop
