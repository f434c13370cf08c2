#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace trevant {

/// The room that a text is given. An empty box only marks the point that the text is anchored to.
struct TextBox {
  Vec2 min{};
  Vec2 max{};
  bool wrap = false;
  bool truncate = false;
  /// When above 0, the text takes the largest size from `minSize` to `maxSize` that fits.
  int maxSize = 0;
  int minSize = 0;

  friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct PlacedLetter {
  char32_t letter = 0;
  /// On the baseline.
  Vec2 pen{};
  Color color{1};
};

struct TextLayout {
  std::vector<PlacedLetter> letters;
  int size = 0;
  Rect extent;
  /// Everything is inside the box, and no word had to be cut in two.
  bool fits = true;
};

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
TextLayout layOutText(std::string_view text, const TextStyle& style, const TextBox& box);

}  // namespace trevant
