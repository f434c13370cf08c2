/*
 * Builds closed outlines as lists of corners, without repeating the first at the end. With y up,
 * the shapes made here run clockwise, and helpers that mirror, round or scale them by positive
 * factors keep that order.
 */
#include "content/Outlines.h"

#include <cmath>
#include <ranges>

namespace trevant::outlines {
namespace {

// Step 0 is the top and a quarter of the steps leads to the right, hence sine for x and cosine for
// y.
Vec2 around(int step, int steps) {
  const float angle = 2 * pi * static_cast<float>(step) / static_cast<float>(steps);
  return {std::sin(angle), std::cos(angle)};
}

}  // namespace

Outline symmetric(const Outline& rightHalf) {
  Outline whole = rightHalf;
  for (const Vec2& point : rightHalf | std::views::reverse) {
    // Points on the axis are their own mirror image and would otherwise appear twice. The test is
    // exact, so such points need an x of 0.
    if (point.x != 0) whole.emplace_back(-point.x, point.y);
  }
  return whole;
}

Outline rounded(Outline outline, int passes) {
  for (; passes > 0; --passes) {
    Outline cut;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      // The remainder joins the last corner to the first. Each corner becomes two, so a rectangle
      // grows from 4 to 8 to 16 corners in two passes.
      const Vec2 next = outline[(i + 1) % outline.size()];
      cut.push_back(blend(outline[i], next, 0.25F));
      cut.push_back(blend(outline[i], next, 0.75F));
    }
    outline = std::move(cut);
  }
  return outline;
}

Outline moved(Outline outline, Vec2 by, Vec2 scale) {
  // Scales around the origin first, so the offset itself is not scaled.
  for (Vec2& point : outline) point = point * scale + by;
  return outline;
}

Outline rectangle(Vec2 size) { return symmetric({size * 0.5F, size * Vec2(0.5F, -0.5F)}); }

Outline ellipse(Vec2 radii, int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) outline.push_back(around(i, sides) * radii);
  return outline;
}

Outline star(float radius, int points, float innerShare) {
  Outline outline;
  // Tips and notches alternate, starting with a tip at the top: 5 points make 10 corners.
  for (int i = 0; i < 2 * points; ++i)
    outline.push_back(around(i, 2 * points) * (i % 2 == 0 ? radius : radius * innerShare));
  return outline;
}

Outline heart(float radius) {
  const Outline half{{0, 0.5F},      {0.18F, 0.8F}, {0.45F, 0.92F}, {0.76F, 0.84F},
                     {0.96F, 0.56F}, {0.96F, 0.2F}, {0.7F, -0.24F}, {0, -0.95F}};
  return moved(symmetric(half), {}, Vec2(radius));
}

Outline bolt(float height) {
  const Outline unit{{0.14F, 0.5F}, {0.07F, 0.1F}, {0.27F, 0.1F}, {-0.14F, -0.5F}, {-0.07F, -0.1F}, {-0.27F, -0.1F}};
  return moved(unit, {}, Vec2(height));
}

Outline flame(Vec2 size) {
  const Outline half{{0, 0.5F}, {0.3F, 0.42F}, {0.5F, 0.15F}, {0.45F, -0.3F}, {0.3F, 0}, {0.2F, -0.1F}, {0, -0.5F}};
  return moved(symmetric(half), {}, size);
}

}  // namespace trevant::outlines
