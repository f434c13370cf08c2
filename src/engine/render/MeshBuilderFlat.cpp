/*
 * Builds boxes, extrusions and single faces out of flat polygons. Boxes come from a table of six
 * sides whose corners lie at -1 and 1 on each axis and are then scaled to size; extrusions take
 * their points and triangles from an `Outline`. A shape marks the mesh, adds its faces and ends in
 * `finish`, which applies pose and paint. The order of corners matters throughout, because it
 * decides which way a face points.
 */
#include <array>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"

// The shapes of the modelling kit that are made of flat faces.
namespace trevant {
namespace {

/// The signs of a box side's corners along its two axes, clockwise.
constexpr std::array<Vec2, 4> sideCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

/// A side of a box; `across` crossed with `along` gives its `normal`.
struct Side {
  Vec3 normal;
  Vec3 across;
  Vec3 along;

  Vec3 corner(std::size_t index) const {
    // The remainder makes `corner(4)` the same as `corner(0)`, which closes the loop over a side's
    // edges.
    const Vec2 signs = sideCorners[index % sideCorners.size()];
    return normal + across * signs.x + along * signs.y;
  }
};

constexpr std::array<Side, 6> boxSides{{{axis::right, axis::forward, axis::down},
                                        {axis::left, axis::back, axis::down},
                                        {axis::up, axis::right, axis::back},
                                        {axis::down, axis::right, axis::forward},
                                        {axis::forward, axis::left, axis::down},
                                        {axis::back, axis::right, axis::down}}};

/// A corner of a bevelled box as one of its three sides has it.
struct BevelPoint {
  Vec3 corner;
  Vec3 side;
};

/// Calls `face` with the points of each side, edge and corner of a bevelled box.
template <class Face>
void forEachBevelFace(Face face) {
  for (const Side& side : boxSides) {
    const Vec3 normal = side.normal;
    face({{side.corner(0), normal}, {side.corner(1), normal}, {side.corner(2), normal}, {side.corner(3), normal}});
    for (std::size_t i = 0; i < sideCorners.size(); ++i) {
      const Vec3 from = side.corner(i);
      const Vec3 to = side.corner(i + 1);
      // An edge's midpoint is the sum of its two sides' normals, so taking one away leaves the
      // other: (1, 1, 0) less (1, 0, 0) is (0, 1, 0).
      const Vec3 neighbour = (from + to) * 0.5F - normal;
      // Two sides share an edge and three a corner; only one of them adds it.
      constexpr Vec3 rank{1, 2, 3};
      // The right side, ranked 1, adds its edge with the top, ranked 2, and the top skips it.
      if (glm::dot(glm::abs(normal), rank) < glm::dot(glm::abs(neighbour), rank)) {
        face({{to, normal}, {from, normal}, {from, neighbour}, {to, neighbour}});
      }
      // Each corner touches just one side along x, so left and right add all 8. `to - normal -
      // neighbour` is the normal of the third side.
      if (normal.x != 0) face({{to, normal}, {to, neighbour}, {to, to - normal - neighbour}});
    }
  }
}

}  // namespace

MeshBuilder& MeshBuilder::box(Vec3 size, const Pose& pose) {
  const Mark from = mark();
  const Vec3 half = glm::abs(size) * 0.5F;
  for (const Side& side : boxSides) {
    addTexturedQuad(side.corner(0) * half, side.corner(1) * half, side.corner(2) * half, side.corner(3) * half,
                    Vec2(1));
  }
  return finish(from, pose);
}

MeshBuilder& MeshBuilder::bevelBox(Vec3 size, float bevel, const Pose& pose) {
  if (bevel <= 0) return box(size, pose);
  const Mark from = mark();
  const Vec3 half = glm::abs(size) * 0.5F;
  // A larger cut would make opposite sides cross over. At the limit some faces shrink to nothing
  // and `addFace` drops them.
  const float cut = std::min({bevel, half.x, half.y, half.z});
  forEachBevelFace([&](std::initializer_list<BevelPoint> points) {
    std::array<Vec3, 4> corners{};
    std::size_t count = 0;
    // With `half` 1 on each axis and `cut` 0.2, corner (1, 1, 1) of the right side lands on (1,
    // 0.8, 0.8).
    for (const BevelPoint& point : points) corners[count++] = point.corner * (half - cut) + point.side * cut;
    const std::size_t first = mesh_.vertices.size();
    addFace(std::span(corners).first(count));
    if (!brush_.smooth) return;
    for (std::size_t i = first; i < mesh_.vertices.size(); ++i) {
      // `addFace` adds one vertex for each point in order, or none at all, so the two line up.
      // With the normals of their sides at its ends, a bevel is shaded as a gradual turn.
      mesh_.vertices[i].normal = packNormal(std::data(points)[i - first].side);
    }
  });
  return finish(from, pose);
}

MeshBuilder& MeshBuilder::extrude(const std::vector<Vec2>& outline, float depth, const Pose& pose, float bevel) {
  const Mark from = mark();
  const Outline rim(outline);
  if (rim.points().size() < 3) return *this;
  const float half = std::abs(depth) / 2;
  const float cut = std::clamp(bevel, 0.0F, half);
  const std::vector<Vec2> cap = rim.inset(cut);

  // Pairs points by index, so both outlines need the same number of them in the same order.
  const auto wall = [this](const std::vector<Vec2>& near, float nearZ, const std::vector<Vec2>& far, float farZ) {
    for (std::size_t i = 0; i < near.size(); ++i) {
      const std::size_t next = (i + 1) % near.size();
      addFace({{near[i], nearZ}, {near[next], nearZ}, {far[next], farZ}, {far[i], farZ}});
    }
  };
  // With `depth` 2 and `bevel` 0.25 this runs from z -0.75 to 0.75, and the slopes go on to -1 and
  // 1, where the caps lie.
  wall(rim.points(), cut - half, rim.points(), half - cut);
  if (cut > 0) {
    wall(cap, -half, rim.points(), cut - half);
    wall(rim.points(), half - cut, cap, half);
  }

  const std::uint32_t far = mesh_.vertices.size();
  for (const Vec2& point : cap) addVertex({point, half}, axis::forward);
  const std::uint32_t near = mesh_.vertices.size();
  for (const Vec2& point : cap) addVertex({point, -half}, axis::back);
  for (const auto& [a, b, c] : rim.triangles()) {
    addTriangle(far + a, far + b, far + c);
    // Two corners are swapped, so that the same triangles face the other way.
    addTriangle(near + a, near + c, near + b);
  }
  return finish(from, pose);
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
  const Mark from = mark();
  addFace({a, b, c});
  return finish(from, {});
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles) {
  const Mark from = mark();
  addTexturedQuad(a, b, c, d, tiles);
  return finish(from, {});
}

MeshBuilder& MeshBuilder::sheet(Vec2 size, const Pose& pose, Vec2 tiles) {
  const Mark from = mark();
  const Vec2 half = glm::abs(size) * 0.5F;
  addTexturedQuad({-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y}, tiles);
  return finish(from, pose);
}

void MeshBuilder::addTexturedQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles) {
  // The diagonals give a normal even when two neighbouring corners coincide; `addQuad` then leaves
  // out the empty half.
  const Vec3 normal = glm::cross(c - a, d - b);
  if (normal == Vec3(0)) return;
  const std::uint32_t first = addVertex(a, normal, {0, 0});
  addVertex(b, normal, {tiles.x, 0});
  addVertex(c, normal, tiles);
  addVertex(d, normal, {0, tiles.y});
  addQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace trevant
