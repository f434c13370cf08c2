/*
 * Converts saved text to numbers and truth values and back, and offers small text helpers for
 * that. The parsers answer nothing for text they cannot use, which leaves the choice of a fallback
 * to the caller. What `stockText` and `truthText` write can be read back by `parseStock` and
 * `parseTruth`.
 */
#include "game/progress/blocks/SavedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace trevant {

std::optional<float> parseStock(std::string_view text) {
  const std::optional<float> stock = parseNumber<float>(text);
  // `from_chars` also accepts "inf" and "nan", which must not become a stock.
  return stock && std::isfinite(*stock) ? stock : std::nullopt;
}

std::string stockText(float stock) {
  constexpr std::size_t longestFloat = 64;
  std::array<char, longestFloat> digits{};
  // The fixed form has no exponent, and without a precision it is the shortest that reads back as
  // the same float. The largest float takes 39 digits, so the buffer is long enough.
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), stock, std::chars_format::fixed);
  return {digits.data(), written.ptr};
}

std::optional<bool> parseTruth(std::string_view text) {
  for (const bool value : {true, false}) {
    if (equalIgnoringCase(text, truthText(value))) return value;
  }
  return std::nullopt;
}

std::string truthText(bool value) { return value ? "True" : "False"; }

int wholePart(double value) {
  using Limits = std::numeric_limits<int>;
  // The clamp comes before the cast, because casting a double outside the range of `int` is
  // undefined. 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // Folds only A to Z, so the result does not depend on a locale.
  const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Splitting "a,,b" at "," gives "a", "" and "b"; an empty text gives one empty part. The separator
// must not be empty, since each round advances by its length. The parts point into `text`.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.push_back(text);
  return parts;
}

}  // namespace trevant
