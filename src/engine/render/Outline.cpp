/*
 * Tidies a polygon once, then insets it or cuts it into triangles. The constructor drops repeated
 * neighbours and makes the order anticlockwise, and both operations lean on that: the inside is to
 * the left of an edge, and a left turn is a convex corner. Triangles index `points()`, not the
 * list that was passed in.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <numeric>

namespace trevant {
namespace {

/// Positive when a, b, c turn left.
float turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The edge turned a quarter to the left: (0, 0) to (1, 0) gives (0, 1).
Vec2 inwards(Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); }

bool coincide(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-6F; }

}  // namespace

Outline::Outline(std::vector<Vec2> points) : points_(std::move(points)) {
  points_.erase(std::unique(points_.begin(), points_.end(), coincide), points_.end());
  if (points_.size() > 1 && coincide(points_.front(), points_.back())) points_.pop_back();
  float area = 0;
  for (std::size_t i = 2; i < points_.size(); ++i) area += turning(points_[0], points_[i - 1], points_[i]);
  if (area < 0) std::ranges::reverse(points_);
}

std::vector<Vec2> Outline::inset(float distance) const {
  constexpr float sharpestMitre = 0.3F;
  const std::size_t count = points_.size();
  std::vector<Vec2> moved;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = inwards(points_[(i + count - 1) % count], points_[i]);
    const Vec2 after = inwards(points_[i], points_[(i + 1) % count]);
    // For a square corner the normals add up to (1, 1) over 1, so both edges move by exactly
    // `distance`. The lower limit keeps a sharp corner from shooting far off.
    moved.push_back(points_[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), sharpestMitre)));
  }
  return moved;
}

std::vector<std::array<std::uint32_t, 3>> Outline::triangles() const {
  std::vector<std::uint32_t> left(points_.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&left](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](const std::array<std::uint32_t, 3>& corner) {
    const Vec2 a = points_[corner[0]];
    const Vec2 b = points_[corner[1]];
    const Vec2 c = points_[corner[2]];
    const auto inside = [&](std::uint32_t index) {
      const Vec2 p = points_[index];
      return p != a && p != b && p != c && turning(a, b, p) >= 0 && turning(b, c, p) >= 0 && turning(c, a, p) >= 0;
    };
    // A point on the triangle's border counts as inside and blocks the ear, but one in the same
    // place as a corner does not.
    return turning(a, b, c) > 0 && std::ranges::none_of(left, inside);
  };

  std::vector<std::array<std::uint32_t, 3>> filled;
  while (left.size() > 2) {
    std::size_t ear = 0;
    while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
    // Only points in a straight line are left.
    if (ear == left.size()) break;
    filled.push_back(cornerAt(ear));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return filled;
}

}  // namespace trevant
