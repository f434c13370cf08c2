/*
 * Cuts package and file names out of addresses and reads the line that lists promoted games. Both
 * cutters try each occurrence of their mark from left to right and return the first usable piece.
 */
#include "game/crosspromotion/Addresses.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "game/crosspromotion/Pieces.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

constexpr std::size_t none = std::string_view::npos;

bool isSegmentCharacter(char character) {
  constexpr std::string_view marks = "-._~:?#[]@!$%&'()*+,;=";
  return std::isalnum(static_cast<unsigned char>(character)) != 0 || marks.find(character) != none;
}

/// The longest start of `text` that is a path segment, then any one character, then a picture's extension.
std::string_view leadingFileName(std::string_view text) {
  constexpr std::array<std::string_view, 4> extensions{"jpg", "jpeg", "gif", "png"};
  const auto segment = static_cast<std::size_t>(std::ranges::find_if_not(text, isSegmentCharacter) - text.begin());
  // Goes from the longest stem down, so the last extension wins. The character before it may lie
  // outside the segment, hence the extra one. For "icon.png?x=1" the search starts at 12 and stops
  // at stem 5, giving "icon.png".
  for (std::size_t stem = std::min(segment + 1, text.size()); stem > 0; --stem) {
    for (const std::string_view extension : extensions) {
      if (text[stem - 1] != '\n' && text.substr(stem).starts_with(extension)) {
        return text.substr(0, stem + extension.size());
      }
    }
  }
  return {};
}

}  // namespace

std::string cutPackage(std::string_view url) {
  constexpr std::string_view key = "?id=";
  for (std::size_t at = url.find(key); at != none; at = url.find(key, at + 1)) {
    const std::string_view rest = url.substr(at + key.size());
    // Only white space ends the word: "?id=a.b&c=d" gives "a.b&c=d".
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t\n\v\f\r"));
    if (!word.empty()) return std::string(word);
  }
  return {};
}

std::string cutFileName(std::string_view url) {
  for (std::size_t slash = url.find('/'); slash != none; slash = url.find('/', slash + 1)) {
    const std::string_view name = leadingFileName(url.substr(slash + 1));
    if (!name.empty()) return std::string(name);
  }
  return {};
}

ProxyLine readProxyLine(std::string_view line) {
  const std::vector<std::string> pieces = splitAt(line, "#");
  const auto count = numberIn(pieces.front());
  // A negative count must be refused before the cast, which would make it huge.
  if (!count || *count < 0) return {.error = "the number of games is unreadable"};
  const auto games = static_cast<std::size_t>(*count);
  // "2#a#b#c#d" has five pieces, just enough for two games; surplus pieces are ignored.
  if (pieces.size() < 2 * games + 1) return {.error = "there are fewer games than announced"};
  ProxyLine result;
  for (std::size_t game = 0; game < games; ++game) result.games.push_back({pieces[2 * game + 1], pieces[2 * game + 2]});
  return result;
}

}  // namespace trevant::PnLib::CrossPromotion
