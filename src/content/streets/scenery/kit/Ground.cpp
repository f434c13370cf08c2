/*
 * Turns flat patches and spots into one coloured mesh with the shadows drawn in as darker
 * polygons. A body is flattened to a hull on the ground as soon as it is added, while clipping
 * waits until the mesh is built, so patches, spots and shadows may be added in any order before
 * that. Clipping, areas and triangles all rely on convex polygons that wind the same way.
 */
#include "content/streets/scenery/kit/Ground.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace trevant::streets::scenery {
namespace {

using Polygon = std::vector<Vec2>;

/// Where the shadow of a point falls, in x and z, for each unit of its height.
constexpr Vec2 shadowSlant{-0.55F, 0.34F};
/// Towers would otherwise keep the whole road in the dark.
constexpr float highestCaster = 13;
// Multiplied into the ground's colour. Blue loses least, so the shade looks cool, and an alpha of
// 1 leaves opacity alone.
constexpr Color shadowTint{0.76F, 0.78F, 0.89F, 1};
// Less than the lowest spot's height, so a spot at 0.01 still covers the shadow that a patch at
// height 0 carries at 0.006. One layer up, 0.02 also clears the lower spot's shadow at 0.016.
constexpr float shadowLift = 0.006F;
constexpr float spotLift = 0.01F;
constexpr float spotLayerLift = 0.01F;

// Strict comparisons, so rectangles that merely share an edge do not count.
bool overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Clockwise as seen from above.
Polygon hullOf(Polygon points) {
  constexpr float leastTurn = 0.02F;
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  Polygon hull;
  // The first pass follows one side of the hull from the lowest x to the highest, and the second
  // comes back along the other side over the reversed points.
  for (int half = 0; half < 2; ++half) {
    const std::size_t first = hull.size();
    for (const Vec2 point : points) {
      // Counting from `first` stops the second pass from removing corners that the first one
      // settled.
      while (hull.size() >= first + 2) {
        const Vec2 last = hull.back() - hull[hull.size() - 2];
        const Vec2 next = point - hull.back();
        // Corners that turn the wrong way, lie almost on a straight line or repeat the previous
        // point fail this test and are dropped.
        if (last.y * next.x - last.x * next.y > leastTurn) break;
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of each pass is also the first of the other, so it would appear twice. A lone
    // point leaves an empty hull, which casts nothing.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

/// Keeps what lies to the right of the line from `start` to `end`.
void clip(Polygon& polygon, Vec2 start, Vec2 end) {
  const Vec2 leftwards{start.y - end.y, end.x - start.x};
  const auto beyond = [&](Vec2 point) { return glm::dot(point - start, leftwards); };
  // This also returns for an empty polygon, before `back()` is called on it below.
  if (std::ranges::none_of(polygon, [&](Vec2 point) { return beyond(point) > 0; })) return;
  Polygon kept;
  kept.reserve(polygon.size() + 1);
  for (Vec2 from = polygon.back(); const Vec2 to : polygon) {
    if ((beyond(from) > 0) != (beyond(to) > 0)) {
      // The edge crosses the line here. With distances 3 and -1 the new corner lies 3 / 4 of the
      // way along. The signs differ, so the divisor cannot be zero.
      kept.push_back(glm::mix(from, to, beyond(from) / (beyond(from) - beyond(to))));
    }
    if (beyond(to) <= 0) kept.push_back(to);
    from = to;
  }
  polygon = std::move(kept);
}

Polygon clipped(Polygon polygon, const Polygon& window) {
  // Starting from the last corner includes the edge that closes the window, which must not be
  // empty.
  for (Vec2 start = window.back(); const Vec2 end : window) {
    clip(polygon, start, end);
    start = end;
  }
  return polygon;
}

Rect extentOf(const Polygon& polygon) {
  Rect extent{polygon.front(), polygon.front()};
  for (const Vec2 point : polygon) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
  return extent;
}

// Sums a fan of triangles from the first corner. The result is positive for the winding used here,
// and zero for fewer than three corners.
float areaOf(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i - 1] - polygon[0];
    const Vec2 b = polygon[i] - polygon[0];
    twice += a.y * b.x - a.x * b.y;
  }
  return twice / 2;
}

Polygon outlineOf(const Spot& spot) {
  const Vec2 across{std::cos(spot.turn), std::sin(spot.turn)};
  Polygon outline;
  for (int side = 0; side < spot.sides; ++side) {
    const float angle = 2 * pi * side / spot.sides;
    // Sine goes to x and cosine to z, so the corners run clockwise like the hulls. Four sides with
    // radii of 1 give (0, 1), (1, 0), (0, -1) and (-1, 0) before the turn.
    const Vec2 corner = Vec2(std::sin(angle), std::cos(angle)) * spot.radii;
    outline.push_back(spot.at + across * corner.x + Vec2(-across.y, across.x) * corner.y);
  }
  return outline;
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
    // Cutting 3 to 10 by 4 gives 3-4, 4-8 and 8-10. The sliver keeps a start that rounding left
    // just below a multiple from producing a piece of almost no length.
    pieces.push_back({from, std::min(span.to, (std::floor(from / step + sliver) + 1) * step)});
  }
  return pieces;
}

void Ground::addPatch(Span x, Span z, float y, Color color) { patches_.push_back({x, z, y, color}); }

void Ground::addShadow(const std::vector<Vec3>& body) {
  Polygon points;
  for (const Vec3& point : body) {
    // A point 10 high moves by -5.5 in x and 3.4 in z. Points below the ground count as lying on
    // it.
    points.push_back(Vec2(point.x, point.z) + shadowSlant * std::clamp(point.y, 0.0F, highestCaster));
  }
  if (!points.empty()) shadows_.push_back({hullOf(points), extentOf(points)});
}

void Ground::addShaded(Mesh& mesh, const Polygon& face, float y, Color color) const {
  constexpr float negligibleArea = 0.01F;
  const Rect extent = extentOf(face);
  std::vector<Polygon> dark;
  for (const Shadow& shadow : shadows_) {
    if (!overlap(shadow.extent, extent)) continue;
    Polygon part = clipped(shadow.corners, face);
    const float covered = areaOf(part);
    if (covered <= negligibleArea) continue;
    // One shadow covers the whole face, so a single dark face is enough and the parts gathered so
    // far are dropped.
    if (covered > areaOf(face) - negligibleArea) return addFace(mesh, face, y, color * shadowTint);
    dark.push_back(std::move(part));
  }
  addFace(mesh, face, y, color);
  for (const Polygon& part : dark) addFace(mesh, part, y + shadowLift, color * shadowTint);
}

MeshPtr Ground::build() const {
  Mesh mesh;
  for (const auto& [x, along, y, color] : patches_) {
    for (const Span& z : cutAt(along, sliceLength)) {
      addShaded(mesh, {{x.from, z.from}, {x.from, z.to}, {x.to, z.to}, {x.to, z.from}}, y, color);
    }
  }
  for (const Spot& spot : spots_) addShaded(mesh, outlineOf(spot), spotLift + spotLayerLift * spot.layer, spot.color);
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace trevant::streets::scenery
