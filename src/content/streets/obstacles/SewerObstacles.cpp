/*
 * Draws the meshes of the sewer's obstacles: a pipe to jump, pipes to duck under, a boiler, a long
 * main pipe to run on and the spinning marker. ringedPipe and valve are shared between them, and
 * stripedBoard and duckSign come from the common parts. Fronts face -z and the ground is y = 0.
 */
#include <array>

#include "content/streets/obstacles/ObstacleParts.h"

namespace trevant::streets::parts {
namespace {

/// Nothing like the brick behind it.
constexpr Color enamel = rgb(0xA98CFF);
constexpr Color pipeBlue = rgb(0x4FA3D9);

/// A pipe across the lane, painted in red and white rings.
void ringedPipe(MeshBuilder& model, float radius, float y) {
  constexpr int rings = 5;
  constexpr float ringLength = 0.44F;
  model.group({}, [&] {
    model.glow(0.5F);
    // Counting from the middle ring centres the pipe: the five rings sit at x = -0.88 to 0.88,
    // with red at both ends.
    constexpr int middleRing = rings / 2;
    for (int ring = 0; ring < rings; ++ring) {
      const Vec3 at(static_cast<float>(ring - middleRing) * ringLength, y, 0);
      model.paint(ring % 2 == 0 ? signalRed : white).cylinder(radius, ringLength, lyingAcross(at), 9);
    }
  });
  // The collars cover x from 1.07 to 1.21 and so hide the pipe's ends at 1.1.
  model.paint(steel).mirrored([&] { model.cylinder(radius + 0.08F, 0.14F, lyingAcross({1.14F, y, 0}), 9); });
}

void valve(MeshBuilder& model, Vec3 at) {
  model.paint(signalRed).torus(0.4F, 0.07F, lyingAlong(at), 8);
  model.box({0.8F, 0.08F, 0.08F}, {.at = at}).box({0.08F, 0.8F, 0.08F}, {.at = at});
  model.paint(steel).cylinder(0.1F, 0.4F, lyingAlong(at + Vec3(0, 0, 0.15F)), 5);
}

}  // namespace

void lowPipe(MeshBuilder& model) {
  ringedPipe(model, 0.34F, 0.64F);
  model.paint(darkSteel, pipeBlue).mirrored([&] { model.bevelBox({0.26F, 1, 0.9F}, 0.1F, {.at = {1.3F, 0.5F, 0}}); });
}

void highPipes(MeshBuilder& model) {
  // The pipe's underside is at barClearance + 0.17 and the collars' at + 0.09, both above the gap
  // that has to stay open.
  ringedPipe(model, 0.38F, barClearance + 0.55F);
  const std::vector<Vec3> arch{{-1.3F, 0, 0},   {-1.3F, 3.2F, 0}, {-1.0F, 3.6F, 0},
                               {1.0F, 3.6F, 0}, {1.3F, 3.2F, 0},  {1.3F, 0, 0}};
  model.paint(steel, white).tube(arch, 0.16F);
  duckSign(model, {0, 2.92F, -0.15F});
}

void boiler(MeshBuilder& model) {
  model.paint(darkSteel).bevelBox({2.5F, 1.1F, 2.9F}, 0.12F, {.at = {0, 0.55F, 0}});
  // The profile gives radius and height. It starts 0.1 inside the base, which ends at 1.1, and
  // closes the top by ending at radius 0.
  model.paint(shaded(enamel, 0.75F), enamel)
      .lathe({{1.2F, 1}, {1.2F, 3.1F}, {0.95F, 3.55F}, {0.45F, 3.8F}, {0, 3.8F}}, {}, 12);
  model.paint(steel);
  for (const float y : {1.35F, 3.0F}) model.cylinder(1.26F, 0.16F, {.at = {0, y, 0}}, 12);
  valve(model, {0, 2.2F, -1.4F});
  stripedBoard(model, {2.4F, 0.7F, 0.1F}, {0, 0.6F, -1.48F});
}

void mainPipe(MeshBuilder& model, int livery) {
  // Takes a livery from 0 to 2. `at` throws for others, and a negative one becomes a huge index
  // and throws too.
  const Color paint = std::array{pipeBlue, enamel, rgb(0xF27BB4)}.at(static_cast<std::size_t>(livery));
  model.paint(darkSteel).bevelBox({2.5F, 1.15F, busLength - 0.2F}, 0.12F, {.at = {0, 0.57F, 0}});
  model.paint(shaded(paint, 0.7F), paint).cylinder(1.2F, busLength - 0.2F, lyingAlong({0, 2.35F, 0}), 12);
  model.paint(steel);
  for (const float z : {-5.6F, -1.9F, 1.9F, 5.6F}) model.cylinder(1.32F, 0.3F, lyingAlong({0, 2.35F, z}), 12);
  // The walkway's upper face is exactly at roofHeight, the top of addLong's collider. It has the
  // full busLength, unlike the pipe, so that pipes in a row give an unbroken path.
  model.paint(rgb(0x7F8CA8)).box({2.3F, 0.14F, busLength}, {.at = {0, roofHeight - 0.07F, 0}});
  model.paint(darkSteel);
  for (float z = -5.5F; z < 6; z += 1) model.sheet({1.9F, 0.3F}, {.at = {0, roofHeight + 0.02F, z}});
  valve(model, {0, 2.35F, -busLength / 2 - 0.1F});
  stripedBoard(model, {2.4F, 0.7F, 0.1F}, {0, 0.62F, -busLength / 2 + 0.05F});
}

/// A manhole cover that floats upright in a green ring.
void sewerMarker(MeshBuilder& model) {
  constexpr Vec3 middle{0, 1.3F, 0};
  model.paint(rgb(0x6C7C99)).cylinder(0.7F, 0.16F, lyingAlong(middle), 12).paint(steel);
  // The outer bars are shorter to stay inside the round cover. At 0.22 deep they stand out of its
  // 0.16 on both faces, so they show from either side as it spins.
  for (const float y : {-0.3F, 0.0F, 0.3F})
    model.box({y == 0 ? 1.1F : 0.85F, 0.12F, 0.22F}, {.at = middle + Vec3(0, y, 0)});
  // The ring's inner edge is at 0.72, which leaves a narrow gap around the cover's 0.7.
  model.glow(1).paint(rgb(0x7DFF6B)).torus(0.82F, 0.1F, lyingAlong(middle), 14);
}

}  // namespace trevant::streets::parts
