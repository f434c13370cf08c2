#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "engine/io/Json.h"

namespace trevant {

/// A value of a remote document as a 32-bit integer, whether it was written as a number or as a text.
inline std::optional<int> remoteInteger(const Json& value) {
  const std::string text = value.integer() ? std::to_string(*value.integer()) : value.string().value_or("");
  const char* end = text.data() + text.size();
  int number = 0;
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  if (failure != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace trevant
