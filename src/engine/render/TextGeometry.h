#pragma once

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace trevant {

struct TextQuad {
  TexturePtr texture;
  Rect place;
  /// Of the corners `place.min` and `place.max`.
  Rect uv;
  Color color{1};
  bool outline = false;

  /// Its colour in a text of that colour: an outline takes only the alpha.
  Color colorIn(Color text) const { return color * (outline ? Color(1, 1, 1, text.a) : text); }
};

/// The layout and the quads of a text, each made when first asked for and kept while nothing changes.
class TextGeometry {
 public:
  void set(const std::string& text, const TextStyle& style, const TextBox& box);
  const TextLayout& layout() const { return layout_; }
  /// Back to front, with letters drawn for that many pixels to a unit.
  const std::vector<TextQuad>& quads(float pixelsPerUnit);

 private:
  void addLetters(float outline, float drop);

  std::string text_;
  TextStyle style_;
  TextBox box_;
  TextLayout layout_;
  std::vector<TextQuad> quads_;
  /// The size that `quads_` were drawn at, in quarters of a pixel.
  int drawnSize_ = 0;
};

}  // namespace trevant
