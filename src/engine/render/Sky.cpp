/*
 * Builds two meshes of directions on the unit sphere, each at its first request and then kept. The
 * dome is a grid of rings with colourless vertices. The cloud mesh is made of overlapping discs,
 * five to a cloud, followed by two strips of hills. The vertex colours carry weights for cloud,
 * sunlight and hill rather than colours to show.
 */
#include "engine/render/Sky.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Frame.h"

namespace trevant {
namespace {

/// From degrees around the horizon and above it.
Vec3 direction(Vec2 degrees) {
  const Vec2 angle = glm::radians(degrees);
  // (0, 0) gives +z, (90, 0) gives +x, and 90 degrees up gives +y whatever the first angle is.
  return {std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y), std::cos(angle.x) * std::cos(angle.y)};
}

MeshPtr buildDome() {
  // Degrees above the horizon, closest together near it. The last ring collapses into the single
  // point overhead.
  constexpr std::array<float, 12> rings{-3, -1, 1, 3, 5, 8, 11, 14, 18, 24, 45, 90};
  constexpr std::uint32_t around = 24;
  Mesh mesh;
  for (const float ring : rings) {
    for (std::uint32_t step = 0; step < around; ++step) {
      mesh.vertices.push_back({.position = direction({360.0F * step / around, ring}), .color = {0, 0, 0, 0}});
    }
  }
  for (std::uint32_t low = 0; low + around < mesh.vertices.size(); ++low) {
    // The neighbour wraps round within its own ring: 23 is followed by 0, and 47 by 24.
    const std::uint32_t next = low - low % around + (low + 1) % around;
    mesh.indices.insert(mesh.indices.end(), {low, low + around, next + around, low, next + around, next});
  }
  return std::make_shared<Mesh>(std::move(mesh));
}

/// A disc that is cut off flat at the cloud's base, and sunnier the higher above that it is.
void addPuff(Mesh& mesh, Vec2 base, Vec2 offset, float radius, float cloudHeight) {
  constexpr std::uint32_t sides = 16;
  const auto middle = static_cast<std::uint32_t>(mesh.vertices.size());
  // Clouds near the horizon are fainter: 0.45 at 0 degrees, and solid from 7.7 degrees up.
  const float solid = clamp01(0.45F + base.y / 14);
  const auto addPoint = [&](Vec2 point) {
    // Points below the base are lifted onto it, which makes the flat underside.
    point.y = std::max(point.y, 0.0F);
    const Color color(point.y / cloudHeight, 0, 0, solid);
    mesh.vertices.push_back({.position = direction(base + point), .color = colorBytes(color)});
  };
  addPoint(offset);
  for (std::uint32_t side = 0; side < sides; ++side) {
    const float angle = 2 * pi * side / sides;
    addPoint(offset + radius * Vec2(1.15F * std::cos(angle), std::sin(angle)));
    mesh.indices.insert(mesh.indices.end(), {middle, middle + 1 + side, middle + 1 + (side + 1) % sides});
  }
}

/// A range of hills all around, which fades into the haze at its foot.
void addRidge(Mesh& mesh, float height, float strength, float phase) {
  constexpr std::uint32_t steps = 180;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t step = 0; step < steps; ++step) {
    const float angle = 2 * pi * step / steps + phase;
    // Whole multiples of the angle make the crest meet itself after a full turn, without a step.
    const float crest = height + 1.5F * std::sin(11 * angle) + 0.9F * std::abs(std::sin(13 * angle + phase));
    const float around = 360.0F * step / steps;
    mesh.vertices.push_back({.position = direction({around, crest}), .color = colorBytes({0, strength, 0, 0})});
    mesh.vertices.push_back({.position = direction({around, height - 8}), .color = {0, 0, 0, 0}});
    // Each step adds two vertices, the crest at an even offset and its foot right after.
    const std::uint32_t top = first + 2 * step;
    const std::uint32_t next = first + 2 * ((step + 1) % steps);
    mesh.indices.insert(mesh.indices.end(), {top, next, next + 1, top, next + 1, top + 1});
  }
}

MeshPtr buildClouds() {
  constexpr int count = 48;
  constexpr std::array<float, 6> heights{8.5F, 3, 16, 5.5F, 22, 36};
  /// Across, up and radius.
  constexpr std::array<Vec3, 5> puffs{
      {{-1.9F, 0.15F, 0.55F}, {-1, 0.4F, 0.8F}, {0.1F, 0.65F, 1.05F}, {1.2F, 0.35F, 0.75F}, {2, 0.12F, 0.48F}}};
  // A constant start gives the same sky in every run.
  Random random(3);
  Mesh mesh;
  for (int i = 0; i < count; ++i) {
    // Clouds stand 7.5 degrees apart, give or take 2, and neighbours take different heights from
    // the list.
    const Vec2 base{360.0F * i / count - 5 + random.range(-2.0F, 2.0F), heights[i % heights.size()]};
    // Higher clouds are larger: the factor is 1.15 at 3 degrees and stops growing at 2.9, from 24
    // degrees on.
    const float size = (0.9F + std::min(base.y, 24.0F) / 12) * random.range(0.85F, 1.2F);
    const float facing = random.chance(0.5F) ? 1 : -1;
    for (const Vec3& puff : puffs) {
      // The tallest puff reaches at most 0.65 + 1.05 * 1.1 = 1.805 sizes, so with a height of 1.9
      // the sunlight stays below 1.
      addPuff(mesh, base, Vec2(puff.x * facing, puff.y) * size, puff.z * size * random.range(0.9F, 1.1F), 1.9F * size);
    }
  }
  addRidge(mesh, 0.8F, 0.6F, 1.3F);
  // The second range is lower and stronger, and comes last in the index order.
  addRidge(mesh, -1.8F, 0.85F, 4.1F);
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

const MeshPtr& skyDome() {
  static const MeshPtr mesh = buildDome();
  return mesh;
}

const MeshPtr& skyClouds() {
  static const MeshPtr mesh = buildClouds();
  return mesh;
}

}  // namespace trevant
