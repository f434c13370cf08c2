/*
 * Keeps a text's layout and its quads apart, since they change for different reasons. `set` lays
 * the text out again only when the text, style or box differs, and `quads` rebuilds only for
 * another drawn size. Call `set` first, as `quads` works from the stored layout and style.
 */
#include "engine/render/TextGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Slots.h"
#include "engine/render/GlyphAtlas.h"

namespace trevant {
namespace {

constexpr float quartersPerPixel = 4;

}  // namespace

void TextGeometry::set(const std::string& text, const TextStyle& style, const TextBox& box) {
  if (text == text_ && style == style_ && box == box_) return;
  text_ = text;
  style_ = style;
  box_ = box;
  layout_ = layOutText(text, style, box);
  // Sizes in `quads` start at 4 quarters, so 0 matches none and forces a rebuild.
  drawnSize_ = 0;
}

const std::vector<TextQuad>& TextGeometry::quads(float pixelsPerUnit) {
  const float pixels = std::clamp(static_cast<float>(layout_.size) * pixelsPerUnit, 1.0F, GlyphAtlas::largestSize);
  // Size 20 at 1.3 pixels per unit is 26 pixels, or 104 quarters.
  const int size = roundHalfEven(pixels * quartersPerPixel);
  if (size == drawnSize_) return quads_;
  drawnSize_ = size;
  quads_.clear();
  // The shadow is the outline moved down, so it needs both values and must come first to lie at
  // the back.
  if (style_.outline > 0 && style_.shadow > 0) addLetters(style_.outline, style_.shadow);
  if (style_.outline > 0) addLetters(style_.outline, 0);
  addLetters(0, 0);
  return quads_;
}

void TextGeometry::addLetters(float outline, float drop) {
  const auto size = static_cast<float>(layout_.size);
  const float unitsPerPixel = size * quartersPerPixel / static_cast<float>(drawnSize_);
  const Font& font = fontOf(style_);
  // Outline widths are fractions of the size, so this too is in quarters of a pixel.
  const int grownBy = static_cast<int>(std::ceil(outline * static_cast<float>(drawnSize_)));
  for (const PlacedLetter& letter : layout_.letters) {
    const Glyph glyph = slot<GlyphAtlas>().glyph(font, {letter.letter, drawnSize_, grownBy, style_.fontStyle});
    if (!glyph.page) continue;
    const Vec2 pen = letter.pen - Vec2(0, drop * size);
    quads_.push_back({.texture = glyph.page,
                      .place = {pen + glyph.place.min * unitsPerPixel, pen + glyph.place.max * unitsPerPixel},
                      .uv = glyph.uv,
                      .color = outline > 0 ? style_.outlineColor : letter.color,
                      .outline = outline > 0});
  }
}

}  // namespace trevant
