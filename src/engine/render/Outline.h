#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace trevant {

/// A closed polygon that may be concave but does not cross itself.
class Outline {
 public:
  /// The points may run either way round and repeat.
  explicit Outline(std::vector<Vec2> points);

  /// Anticlockwise, with y up.
  const std::vector<Vec2>& points() const { return points_; }
  /// The points with every edge moved inwards.
  std::vector<Vec2> inset(float distance) const;
  /// Anticlockwise triangles that fill it.
  std::vector<std::array<std::uint32_t, 3>> triangles() const;

 private:
  std::vector<Vec2> points_;
};

}  // namespace trevant
