#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace trevant {

class Font;
using FontPtr = std::shared_ptr<const Font>;

/// A packaged face, loaded once: "Roboto-BlackItalic", "Roboto-Black", "Roboto-Bold" or "Roboto-Medium".
FontPtr loadFont(std::string_view name);

enum class FontStyle { normal, bold, italic, boldItalic };

enum class TextAnchor {
  upperLeft,
  upperCenter,
  upperRight,
  middleLeft,
  middleCenter,
  middleRight,
  lowerLeft,
  lowerCenter,
  lowerRight
};

struct TextStyle {
  /// None is "Roboto-Bold".
  FontPtr font;
  int size = 40;
  FontStyle fontStyle = FontStyle::normal;
  TextAnchor anchor = TextAnchor::middleCenter;
  float lineSpacing = 1;
  /// Reads <color=#RRGGBB> and </color>.
  bool richText = false;
  /// The outline's width as a fraction of `size`.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// How far the outline also drops below the letters, as a fraction of `size`.
  float shadow = 0;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace trevant
