/*
 * Builds meshes and measures them triangle by triangle: volume, normals, slices, texture
 * coordinates and paint. A table of solids with known volumes goes through one group that
 * stretches, turns and mirrors them, and the outcome is compared with the table. A hole or a face
 * wound inwards changes the volume, so one number checks the whole surface.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <array>

namespace trevant {
namespace {

template <class Visit>
void forEachTriangle(const Mesh& mesh, Visit visit) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    visit(mesh.vertices.at(mesh.indices[i]), mesh.vertices.at(mesh.indices[i + 1]),
          mesh.vertices.at(mesh.indices[i + 2]));
  }
}

/// Right only for a closed surface that is wound outwards.
float volume(const Mesh& mesh) {
  // Each triangle spans a tetrahedron with this point, and its signed volume is added. On a closed
  // surface the parts outside cancel, wherever the point lies. With a hole the sum depends on it,
  // and a point away from the origin helps to show that.
  const Vec3 apex{3, -2, 5};
  float sum = 0;
  forEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    sum += glm::dot(a.position - apex, glm::cross(b.position - a.position, c.position - a.position)) / 6;
  });
  return sum;
}

// Counts corners, not triangles. The limit of 0.1 lets a smooth normal lean about 84 degrees from
// its face. A triangle without area has no face direction, so the comparison fails and its corners
// count as wrong.
int normalsAgainstTheirFace(const Mesh& mesh) {
  int wrong = 0;
  forEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    for (const Vertex& corner : {a, b, c}) wrong += glm::dot(face, unpackNormal(corner.normal)) > 0.1F ? 0 : 1;
  });
  return wrong;
}

struct Solid {
  const char* name;
  float volume;
  void (*add)(MeshBuilder&);
};

// Covers an area of 3. The first point is repeated at the end and (1, 0) lies on a straight edge,
// and neither may spoil the surface.
const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
// The volumes are those of the flat-sided shapes. A cylinder of radius 1 with 4 sides stands on a
// square of area 2, so height 2 gives 4, and the cone of height 3 gives 2 * 3 / 3 = 2.
const std::array<Solid, 10> solids{{
    {"box", 6,
     [](MeshBuilder& m) {
       m.box({1, 2, 3});
     }},
    {"bevelBox", 7.563F, [](MeshBuilder& m) { m.bevelBox(Vec3(2), 0.2F); }},
    {"sphere", 4.17F, [](MeshBuilder& m) { m.sphere(1, {}, 48); }},
    {"cylinder", 4, [](MeshBuilder& m) { m.cylinder(1, 2, {}, 4); }},
    {"cone", 2, [](MeshBuilder& m) { m.cone(1, 0, 3, {}, 4); }},
    {"torus", 8.14F, [](MeshBuilder& m) { m.torus(2, 0.5F, {}, 48); }},
    {"concave", 6, [](MeshBuilder& m) { m.extrude(clockwiseL, 2); }},
    {"bevelled", 5.92F, [](MeshBuilder& m) { m.extrude(clockwiseL, 2, {}, 0.1F); }},
    {"bent tube", 4,
     [](MeshBuilder& m) {
       // The bend is named twice, which leaves a piece without length or direction. The square
       // section has area 0.5 and the path is 8 long, which gives 4.
       m.tube({{0, 0, 0}, {0, 4, 0}, {0, 4, 0}, {4, 4, 0}}, 0.5F, 4);
     }},
    {"pointed tube", 2,
     [](MeshBuilder& m) {
       m.tube({{0, 0, 0}, {0, 0, 3}}, 1, 4, 0);
     }},
}};

TEST(MeshBuilder, SolidsStayClosedAndFaceOutwardsWhenStretchedMirroredAndSliced) {
  for (const Solid& solid : solids) {
    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(testing::Message() << solid.name << (smooth ? ", smooth" : ""));
      MeshBuilder model;
      model.smooth(smooth).mirrored([&] {
        model.group({.at = {9, 1, 0.3F}, .turn = {20, 50, 10}, .scale = {1, -2, 1.5F}}, [&] { solid.add(model); });
      });
      // Mirroring doubles the volume, and the scale multiplies it by 1 * 2 * 1.5 = 3. The negative
      // factor also turns the solid inside out unless the winding is reversed.
      const float expected = solid.volume * 2 * 3;
      EXPECT_NEAR(volume(*model.build()), expected, expected * 0.005F);
      EXPECT_EQ(normalsAgainstTheirFace(*model.build()), 0);
      EXPECT_NEAR(volume(*model.slice(0.7F).build()), expected, expected * 0.005F);
    }
  }
}

TEST(MeshBuilder, AStretchedSlopeKeepsItsNormalSquareToIt) {
  MeshBuilder model;
  model.group({.scale = {4, 1, 1}}, [&] { model.sheet({1, 1}, {.turn = {0, 0, 45}}); });
  const Vec3 normal = unpackNormal(model.build()->vertices.front().normal);
  // The slope's normal is (-1, 1, 0) before the stretch. Normals divide by the scale, which gives
  // (-1/4, 1, 0), while multiplying as for positions would give (-4, 1, 0).
  EXPECT_LT(glm::distance(normal, glm::normalize(Vec3(-1, 4, 0))), 0.02F);
}

TEST(MeshBuilder, SlicingLeavesOneQuadForEachStepAndKeepsTheTexture) {
  MeshBuilder model;
  model.mirrored([&] { model.sheet({2, 40}, {.at = {3, 0, 20}}, {1, 10}); });
  const MeshPtr road = model.slice(4).build();
  // Two mirrored sheets of length 40 are cut into 10 steps of 4, each a quad of 6 indices.
  EXPECT_EQ(road->indices.size(), 2 * 10 * 6U);
  forEachTriangle(*road, [](const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto [near, far] = std::minmax({a.position.z, b.position.z, c.position.z});
    EXPECT_FLOAT_EQ(far - near, 4);
    // The texture runs from 10 at z = 0 down to 0 at z = 40, so a cut at z = 8 must have 8.
    EXPECT_NEAR(a.uv.y, 10 - a.position.z / 4, 1e-4F);
  });
}

TEST(MeshBuilder, PaintRunsUpEachShapeAndAGroupRestoresTheBrush) {
  MeshBuilder model;
  model.paint(rgb(0x000000), rgb(0xFF0000)).bone(2);
  // None of this may reach the box below, which is built after the group has ended.
  model.group({}, [&] { model.paint(rgb(0x00FF00)).bone(5).glow(1); });
  // The turn stands the box upright, from 5 to 9 around its centre at 7. Paint follows the height
  // after the turn, so the upper corners are red and the lower ones black.
  const MeshPtr post = model.box({4, 1, 1}, {.at = {0, 7, 0}, .turn = {0, 0, 90}}).build();
  EXPECT_NEAR(post->bounds.max.y, 9, 1e-4F);
  for (const Vertex& vertex : post->vertices) {
    EXPECT_EQ(vertex.color, glm::u8vec4(vertex.position.y > 7 ? 255 : 0, 0, 0, 255));
    EXPECT_EQ(vertex.bone, 2);
    EXPECT_EQ(vertex.glow, 0);
  }
}

}  // namespace
}  // namespace trevant
