#include "content/streets/scenery/kit/Ground.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace trevant::streets::scenery {
namespace {

using Polygon = std::vector<Vec2>;

/// Where the shadow of a point falls, in x and z, for each unit of its height.
constexpr Vec2 shadowSlant{0.5F, 0.32F};
/// Towers would otherwise keep the whole road in the dark.
constexpr float highestCaster = 13;
constexpr Color shadowTint{0.7F, 0.73F, 0.86F, 1};
constexpr float shadowLift = 0.01F;

bool overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Clockwise as seen from above.
Polygon hullOf(Polygon points) {
  constexpr float leastTurn = 0.02F;
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  Polygon hull;
  for (int half = 0; half < 2; ++half) {
    const std::size_t first = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= first + 2) {
        const Vec2 last = hull.back() - hull[hull.size() - 2];
        const Vec2 next = point - hull.back();
        if (last.y * next.x - last.x * next.y > leastTurn) break;
        hull.pop_back();
      }
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

/// Keeps the part where coordinate `axis`, times `sign`, is at most `limit` times `sign`.
void clip(Polygon& polygon, int axis, float limit, float sign) {
  const auto beyond = [&](Vec2 point) { return (point[axis] - limit) * sign; };
  if (std::ranges::none_of(polygon, [&](Vec2 point) { return beyond(point) > 0; })) return;
  Polygon kept;
  kept.reserve(polygon.size() + 1);
  for (Vec2 from = polygon.back(); const Vec2 to : polygon) {
    if ((beyond(from) > 0) != (beyond(to) > 0)) {
      kept.push_back(glm::mix(from, to, beyond(from) / (beyond(from) - beyond(to))));
    }
    if (beyond(to) <= 0) kept.push_back(to);
    from = to;
  }
  polygon = std::move(kept);
}

Polygon clipped(Polygon polygon, const Rect& area) {
  for (int axis = 0; axis < 2; ++axis) {
    clip(polygon, axis, area.min[axis], -1);
    clip(polygon, axis, area.max[axis], 1);
  }
  return polygon;
}

float areaOf(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i - 1] - polygon[0];
    const Vec2 b = polygon[i] - polygon[0];
    twice += a.y * b.x - a.x * b.y;
  }
  return twice / 2;
}

void addFace(Mesh& mesh, const Polygon& polygon, float y, Color color) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const glm::u8vec4 packed = packColor(color);
  for (std::uint32_t i = 0; i < polygon.size(); ++i) {
    mesh.vertices.push_back({.position = {polygon[i].x, y, polygon[i].y}, .normal = {0, 127, 0, 0}, .color = packed});
    if (i > 1) mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
}

}  // namespace

std::vector<Span> cutAt(Span span, float step) {
  constexpr float sliver = 0.001F;
  std::vector<Span> pieces;
  for (float from = span.from; from < span.to - sliver; from = pieces.back().to) {
    pieces.push_back({from, std::min(span.to, (std::floor(from / step + sliver) + 1) * step)});
  }
  return pieces;
}

void Ground::addPatch(Span x, Span z, float y, Color color) {
  patches_.push_back({{{std::min(x.from, x.to), z.from}, {std::max(x.from, x.to), z.to}}, y, color});
}

void Ground::addShadow(const std::vector<Vec3>& body) {
  Polygon points;
  for (const Vec3& point : body) {
    points.push_back(Vec2(point.x, point.z) + shadowSlant * std::clamp(point.y, 0.0F, highestCaster));
  }
  if (points.empty()) return;
  Shadow shadow{hullOf(points), {points.front(), points.front()}};
  for (const Vec2 point : points) shadow.extent = {glm::min(shadow.extent.min, point), glm::max(shadow.extent.max, point)};
  shadows_.push_back(std::move(shadow));
}

void Ground::addSlice(Mesh& mesh, const Patch& slice, const std::vector<const Shadow*>& shadows) const {
  constexpr float negligibleArea = 0.01F;
  const Rect& area = slice.area;
  const Polygon whole{area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
  std::vector<Polygon> dark;
  for (const Shadow* shadow : shadows) {
    if (!overlap(shadow->extent, area)) continue;
    Polygon part = clipped(shadow->corners, area);
    const float covered = areaOf(part);
    if (covered > areaOf(whole) - negligibleArea) return addFace(mesh, whole, slice.y, slice.color * shadowTint);
    if (covered > negligibleArea) dark.push_back(std::move(part));
  }
  addFace(mesh, whole, slice.y, slice.color);
  for (const Polygon& part : dark) addFace(mesh, part, slice.y + shadowLift, slice.color * shadowTint);
}

MeshPtr Ground::build() const {
  Mesh mesh;
  std::vector<const Shadow*> near;
  for (const Patch& patch : patches_) {
    near.clear();
    for (const Shadow& shadow : shadows_) {
      if (overlap(shadow.extent, patch.area)) near.push_back(&shadow);
    }
    for (const Span& z : cutAt({patch.area.min.y, patch.area.max.y}, sliceLength)) {
      addSlice(mesh, {{{patch.area.min.x, z.from}, {patch.area.max.x, z.to}}, patch.y, patch.color}, near);
    }
  }
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace trevant::streets::scenery
