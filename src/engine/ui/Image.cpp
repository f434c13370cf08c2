/*
 * Turns an image into textured quads. The rectangle is first fitted to the sprite's shape if
 * asked, then a partial radial fill draws wedges, a bordered sprite draws nine slices and the rest
 * draws one quad. Texture density follows how large the art appears, up to a limit.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/Brush.h"
#include "engine/ui/Graphic.h"

namespace trevant {
namespace {

/// Larger art is soft (rays, glows, walls) and may be stretched.
constexpr float largestSide = 1024;
// Upside down on purpose: rectangles grow upwards, while texture rows count from the top.
constexpr Rect wholeTexture{{0, 1}, {1, 0}};

Rect withAspect(const Rect& rect, Vec2 shape) {
  const Vec2 ratio = rect.size() / shape;
  // The smaller ratio fits the shape inside: 200 x 100 in a 300 x 300 rectangle gives ratios 1.5
  // and 3, so 300 x 150, centred.
  const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5F;
  return {rect.center() - half, rect.center() + half};
}

TexturePtr textureAt(const Sprite& sprite, float density) {
  // The cap keeps the longer side within the limit: a side of 2048 gets a density of at most 0.5.
  return sprite.texture(std::min(density, largestSide / std::max(sprite.size().x, sprite.size().y)));
}

/// Corners keep their shape: in a rectangle too small for them, all shrink together.
void paintSliced(Brush& brush, const Sprite& sprite, const Rect& rect) {
  const Vec2 low(sprite.border().x, sprite.border().y);
  const Vec2 high(sprite.border().z, sprite.border().w);
  // The lower bound of 1 avoids dividing by zero on an axis without borders.
  const Vec2 room = rect.size() / glm::max(low + high, Vec2(1));
  // Never above 1, so corners do not grow. Borders of 30 + 30 in a width of 40 give 2/3, and each
  // corner becomes 20 wide.
  const float scale = std::min({1.0F, room.x, room.y});
  const std::array places{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array shares{Vec2(0), low / sprite.size(), 1.0F - high / sprite.size(), Vec2(1)};
  const TexturePtr texture = textureAt(sprite, brush.density());
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      brush.quad(texture, {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                 {{shares[x].x, 1 - shares[y].y}, {shares[x + 1].x, 1 - shares[y + 1].y}}, brush.color());
    }
  }
}

/// Clockwise from twelve o'clock, as up to eight wedges that reach the rectangle's edge.
void paintRadial(Brush& brush, const TexturePtr& texture, const Rect& rect, float amount) {
  constexpr int wedges = 8;
  const auto vertex = [&](Vec2 offset) {
    return PaintVertex{rect.center() + offset * rect.size(), Vec2(0.5F + offset.x, 0.5F - offset.y), brush.color()};
  };
  const auto onEdge = [&](float turns) {
    const Vec2 direction(std::sin(turns * 2 * pi), std::cos(turns * 2 * pi));
    // Dividing by the larger component pushes the point from the circle out to the edge. An eighth
    // of a turn lands on (0.5, 0.5), exactly a corner, so straight wedges follow the outline.
    return vertex(direction * 0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (float from = 0; from < amount; from += 1.0F / wedges) {
    // The centre is used twice, which makes the quad a triangle. At amount 0.3 the wedges start at
    // 0, 0.125 and 0.25, and the last is cut at 0.3.
    brush.quad(texture, {vertex({}), onEdge(from), onEdge(std::min(amount, from + 1.0F / wedges)), vertex({})});
  }
}

}  // namespace

void Image::paint(Brush& brush) const {
  Rect rect = sprite && preserveAspect ? withAspect(brush.rect(), sprite->size()) : brush.rect();
  const float amount = clamp01(fillAmount);
  if (rect.size().x <= 0 || rect.size().y <= 0 || amount == 0) return;
  const Vec2 stretch = sprite ? rect.size() / sprite->size() : Vec2(1);
  // The axis stretched more decides, so neither gets too few pixels.
  const float density = brush.density() * std::max(stretch.x, stretch.y);

  if (fill == Fill::radial && amount < 1) {
    paintRadial(brush, sprite ? textureAt(*sprite, density) : nullptr, rect, amount);
    return;
  }
  // A sliced sprite is redrawn whole in the shortened rectangle, which keeps its end corners; a
  // plain one has its texture cut at the same share.
  rect.max.x = blend(rect.min.x, rect.max.x, amount);
  if (sprite && sprite->border() != Vec4(0)) {
    paintSliced(brush, *sprite, rect);
  } else {
    brush.quad(sprite ? textureAt(*sprite, density) : nullptr, rect, {wholeTexture.min, {amount, wholeTexture.max.y}},
               brush.color());
  }
}

}  // namespace trevant
