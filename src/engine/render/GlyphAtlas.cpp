/*
 * Draws a letter at its first request and remembers where it lies on the page. Letters fill
 * shelves from left to right; a shelf is as high as its tallest letter, and the next begins beyond
 * it. When a page is full a new one starts and the memory is cleared, while glyphs handed out
 * earlier keep their own page alive.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace trevant {
namespace {

constexpr int pageSide = 1024;
/// Clear pixels around each letter, so that filtering neither cuts its edge nor reads its neighbour.
constexpr int margin = 1;

}  // namespace

Glyph GlyphAtlas::glyph(const Font& font, const GlyphRequest& request) {
  const auto key = std::pair(&font, request);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const GlyphPicture drawn = font.draw(request);
  const IVec2 size = drawn.picture.size + 2 * margin;
  if (drawn.picture.pixels.empty() || size.x > pageSide || size.y > pageSide) return glyphs_[key] = {};

  // May replace `page_` and clear `glyphs_`, so the page is written and the entry stored only
  // afterwards.
  const IVec2 spot = reserve(size);
  page_->write(spot + margin, drawn.picture);
  // A picture of 8 by 12 with `corner` (2, 10) becomes 10 by 14 with its margins, placed from (1,
  // -3) to (11, 11).
  const Vec2 lowerLeft(drawn.corner.x - margin, drawn.corner.y + margin - size.y);
  const auto uvOf = [](int x, int y) { return Vec2(x, y) / static_cast<float>(pageSide); };
  return glyphs_[key] = {.page = page_,
                         .place = {lowerLeft, lowerLeft + Vec2(size)},
                         .uv = {uvOf(spot.x, spot.y + size.y), uvOf(spot.x + size.x, spot.y)}};
}

IVec2 GlyphAtlas::reserve(IVec2 size) {
  if (pen_.x + size.x > pageSide) {
    pen_ = {0, pen_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (!page_ || pen_.y + size.y > pageSide) beginPage();
  const IVec2 spot = pen_;
  pen_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return spot;
}

void GlyphAtlas::beginPage() {
  const std::size_t pixelCount = static_cast<std::size_t>(pageSide) * pageSide;
  page_ = std::make_shared<Texture>(Picture{IVec2(pageSide), std::vector(pixelCount, Pixel(255, 255, 255, 0))});
  glyphs_.clear();
  pen_ = {};
  shelfHeight_ = 0;
}

}  // namespace trevant
