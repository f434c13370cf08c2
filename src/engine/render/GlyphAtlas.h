#pragma once

#include <map>

#include "engine/render/FontFace.h"
#include "engine/render/Texture.h"

namespace trevant {

struct Glyph {
  /// None for a letter without ink.
  TexturePtr page;
  /// In pixels, from the pen on the baseline.
  Rect place;
  /// Of the corners `place.min` and `place.max`.
  Rect uv;
};

/// Packs the letters of all fonts into one texture. A full page is left to the texts that still show it.
class GlyphAtlas {
 public:
  /// The largest letter that is drawn pixel for pixel.
  static constexpr float largestSize = 320;

  Glyph glyph(const Font& font, const GlyphRequest& request);

 private:
  IVec2 reserve(IVec2 size);
  void beginPage();

  std::map<std::pair<const Font*, GlyphRequest>, Glyph> glyphs_;
  std::shared_ptr<Texture> page_;
  IVec2 pen_{};
  int shelfHeight_ = 0;
};

}  // namespace trevant
