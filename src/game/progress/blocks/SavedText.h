#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Numbers and truth values as saved text. No locale has a say, and a text is read whole or not at all.
namespace trevant {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// A finite number.
std::optional<float> parseStock(std::string_view text);
/// Plain digits at any size.
std::string stockText(float stock);
/// "True" or "False", in any letter case.
std::optional<bool> parseTruth(std::string_view text);
std::string truthText(bool value);

/// Cut towards zero; stops at the ends of `int`.
int wholePart(double value);
bool equalIgnoringCase(std::string_view a, std::string_view b);
/// Keeps empty parts.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator);

}  // namespace trevant
