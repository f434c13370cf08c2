#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace trevant {

struct Vertex {
  Vec3 position{};
  Vec2 uv{};
  /// Each part scaled to -127..127; the fourth is unused.
  glm::i8vec4 normal{};
  glm::u8vec4 color{255};
  /// For a skinned mesh: two bones, and the share of the second in 0..255.
  std::uint8_t bone = 0;
  std::uint8_t secondBone = 0;
  std::uint8_t secondWeight = 0;
  /// 0 is lit by the sun, 255 shines by itself.
  std::uint8_t glow = 0;
};

/// Triangles; cross(b - a, c - a) points out of the front face.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace trevant
