#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Taking apart the separated texts in which promoted games and experiments travel.
namespace trevant {

/// Untrimmed, and empty pieces too: always one more than there are separators.
inline std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

/// The decimal number that the piece is, blanks around it aside.
inline std::optional<int> numberIn(std::string_view piece) {
  while (piece.starts_with(' ')) piece.remove_prefix(1);
  while (piece.ends_with(' ')) piece.remove_suffix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(piece.begin(), piece.end(), number);
  return error == std::errc() && end == piece.end() ? std::optional(number) : std::nullopt;
}

}  // namespace trevant
