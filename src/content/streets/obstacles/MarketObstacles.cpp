/*
 * Shapes the obstacles of the park and of the Chinese quarter out of boxes, cylinders, spheres and
 * extruded outlines. Each public function adds one model to the builder it is given, standing on y
 * 0 with its near side towards -z, and the theme table in ObstacleModels.cpp picks among them.
 * Paint holds until the next call of `paint`, so the order of the calls decides the colours. The
 * striped board on the near side is common to them all, and what can be run on has its top at
 * `roofHeight`.
 */
#include <array>

#include "content/streets/obstacles/ObstacleParts.h"

namespace trevant::streets::parts {
namespace {

constexpr Color leafLow = rgb(0x2A8A45);
constexpr Color leafHigh = rgb(0x6FD058);
constexpr Color lacquer = rgb(0xC9302C);
constexpr Color jade = rgb(0x1F9E86);
constexpr std::array fruitPaints{rgb(0xFF8A2A), rgb(0x8FD63F), rgb(0xF2476B)};

// The inner disc is 0.04 wider than the rim, so it stands out by 0.02 on either side instead of
// vanishing inside it. Give `at` for the +x wheel with a height equal to `radius`, so that the
// wheel touches the ground.
void spokedWheels(MeshBuilder& model, float radius, Vec3 at) {
  model.mirrored([&] {
    model.paint(darkWood).cylinder(radius, 0.14F, lyingAcross(at), 9);
    model.paint(wood).cylinder(radius * 0.7F, 0.18F, lyingAcross(at), 6);
  });
}

/// Three heaps side by side.
void fruit(MeshBuilder& model, Vec3 at) {
  // Heaps stand at -0.72, 0 and 0.72. With the offset and radius of a sphere they reach 1.07 from
  // the middle, inside a cart that is 2.3 wide.
  float x = -0.72F;
  for (const Color paint : fruitPaints) {
    model.paint(shaded(paint, 0.8F), paint);
    for (const Vec3 offset : {Vec3(-0.16F, 0, -0.1F), Vec3(0.16F, 0, -0.1F), Vec3(0, 0.14F, 0.12F)}) {
      model.sphere(0.19F, {.at = at + offset + Vec3(x, 0, 0)}, 5);
    }
    x += 0.72F;
  }
}

/// A tiled roof with turned-up eaves and a flat ridge at y 0, `length` along z.
void pagodaRoof(MeshBuilder& model, Color tiles, float length, const Pose& pose) {
  // The outline runs round the roof once, so its points must stay in order. The flat part is 1.7
  // wide, and the tips of the eaves rise 0.12 from their lowest point on top.
  const std::vector<Vec2> profile{{-1.5F, -0.3F}, {-1.2F, -0.42F}, {-0.85F, 0},    {0.85F, 0},
                                  {1.2F, -0.42F}, {1.5F, -0.3F},   {1.3F, -0.68F}, {-1.3F, -0.68F}};
  model.paint(shaded(tiles, 0.7F), tiles).extrude(profile, length, pose);
}

}  // namespace

void bench(MeshBuilder& model) {
  model.paint(rgb(0x1F5A4A)).mirrored([&] {
    model.box({0.16F, 1, 0.14F}, {.at = {1.1F, 0.5F, -0.2F}}).box({0.16F, 0.45F, 0.14F}, {.at = {1.1F, 0.22F, 0.45F}});
    model.box({0.18F, 0.1F, 0.85F}, {.at = {1.1F, 0.72F, 0.14F}});
  });
  model.paint(wood);
  // Slats 0.2 deep at steps of 0.24 leave gaps of 0.04.
  for (const float z : {-0.02F, 0.22F, 0.46F}) model.box({obstacleWidth, 0.09F, 0.2F}, {.at = {0, 0.45F, z}});
  model.bevelBox({obstacleWidth, 0.2F, 0.1F}, 0.03F, {.at = {0, 0.42F, -0.3F}});
  // Its top edge is at 1.01, level with `hurdleHeight` but for a hair.
  stripedBoard(model, {obstacleWidth, 0.42F, 0.1F}, {0, 0.8F, -0.3F});
}

void lowBranch(MeshBuilder& model) {
  model.paint(darkWood, wood)
      .tube({{-1.35F, 0, 0}, {-1.28F, 1.4F, 0}, {-1.2F, 2.3F, 0}, {-0.9F, 3.1F, 0}}, 0.22F, 6, 0.14F);
  model.tube({{-1.2F, 2.1F, 0}, {-0.3F, 2.5F, 0}, {0.6F, 2.4F, 0}, {1.3F, 2.6F, 0}}, 0.17F, 5, 0.1F);
  model.paint(darkWood).tube({{1.33F, 0, 0}, {1.28F, 2.6F, 0}}, 0.08F, 5);
  model.paint(leafLow, leafHigh);
  for (const Vec3 at : {Vec3(-0.9F, 3.3F, 0.2F), Vec3(0, 3.35F, 0.5F), Vec3(0.95F, 3.1F, 0.2F)}) {
    model.sphere(0.66F, {.at = at, .scale = {1, 0.8F, 0.9F}}, 6);
  }
  // The lower edge is at 1.475, so a runner with `barClearance` of 1.3 has a little to spare. Tie
  // any new height to that constant, or the look and the duck part company.
  stripedBoard(model, {2.4F, 0.65F, 0.1F}, {0, barClearance + 0.5F, -0.25F});
  duckSign(model, {0, 2.85F, -0.4F});
}

void iceCreamCart(MeshBuilder& model) {
  constexpr Color pink = rgb(0xFF8FBF);
  model.paint(shaded(pink, 0.85F), pink).bevelBox({2.3F, 1.5F, 2.8F}, 0.18F, {.at = {0, 1.15F, 0}});
  spokedWheels(model, 0.62F, {1.22F, 0.62F, 0.2F});
  model.paint(white).bevelBox({2.5F, 0.16F, 3}, 0.06F, {.at = {0, 1.95F, 0}});
  model.mirrored([&] {
    for (const float z : {-1.25F, 1.25F}) model.cylinder(0.06F, 1.4F, {.at = {1.05F, 2.7F, z}}, 5);
  });
  model.paint(wood).cone(0.04F, 0.36F, 0.8F, {.at = {0, 2.35F, -1}}, 7);
  model.paint(rgb(0x8BF0CF)).sphere(0.42F, {.at = {0, 2.9F, -1}}, 7);
  // Strips are 0.56 wide but 0.54 apart, so they overlap and show no slits. Their tops reach 3.55
  // + 0.25, which is `roofHeight`.
  for (int strip = 0; strip < 5; ++strip) {
    const Pose pose{.at = {static_cast<float>(strip - 2) * 0.54F, 3.55F, 0}};
    model.paint(strip % 2 == 0 ? rgb(0x43C2F0) : white).bevelBox({0.56F, 0.5F, 3.1F}, 0.16F, pose);
  }
  stripedBoard(model, {2.1F, 0.75F, 0.1F}, {0, 1.15F, -1.42F});
}

void hedge(MeshBuilder& model, int livery) {
  // One colour for each of the `liveryCount` liveries; `at` throws for a number outside 0 to 2, so
  // a fourth livery needs a colour here too.
  const Color bloom = std::array{rgb(0xFF8FBF), white, rgb(0xC79BFF)}.at(static_cast<std::size_t>(livery));
  model.paint(rgb(0xD98A62)).bevelBox({obstacleWidth, 1.1F, busLength - 0.1F}, 0.1F, {.at = {0, 0.55F, 0}});
  // Three bushes of 4.05 at steps of 3.95 overlap by 0.1 and so read as one hedge. Centre 2.35
  // plus half of 2.9 puts the clipped top at 3.8, the level of a roof run.
  for (const float z : {-3.95F, 0.0F, 3.95F}) {
    model.paint(leafLow, leafHigh).bevelBox({2.5F, 2.9F, 4.05F}, 0.4F, {.at = {0, 2.35F, z}});
    model.paint(bloom).mirrored([&] {
      model.sphere(0.2F, {.at = {1.22F, 2.9F, z - 0.9F}}, 4).sphere(0.2F, {.at = {1.22F, 1.9F, z + 0.7F}}, 4);
    });
    // Flowers lie flat in the clipped top, so that a runner up there crosses a bed rather than a slab of green.
    for (const Vec2 at : {Vec2(-0.6F, -1.2F), Vec2(0.55F, -0.2F), Vec2(-0.35F, 0.9F), Vec2(0.7F, 1.5F)}) {
      // Flattened to 0.3, a flower rises less than 0.06 above the roof level.
      model.sphere(0.19F, {.at = {at.x, roofHeight, z + at.y}, .scale = {1, 0.3F, 1}}, 5);
    }
  }
  for (const Vec2 at : {Vec2(-0.55F, 2.9F), Vec2(0.5F, 2.4F), Vec2(-0.3F, 1.8F)}) {
    model.paint(bloom).sphere(0.21F, {.at = {at, -5.95F}}, 5);
  }
  stripedBoard(model, {2.4F, 0.65F, 0.1F}, {0, 0.65F, -busLength / 2});
}

void fruitCart(MeshBuilder& model) {
  model.paint(darkWood, wood).bevelBox({2.3F, 0.6F, 0.9F}, 0.06F, {.at = {0, 0.55F, 0.15F}});
  spokedWheels(model, 0.42F, {1.23F, 0.42F, 0.15F});
  fruit(model, {0, 0.88F, 0.15F});
  stripedBoard(model, {2.3F, 0.48F, 0.08F}, {0, 0.56F, -0.34F});
}

void lanternGate(MeshBuilder& model) {
  model.mirrored([&] {
    model.paint(darkSteel).bevelBox({0.36F, 0.4F, 0.5F}, 0.06F, {.at = {1.28F, 0.2F, 0}});
    model.paint(lacquer).cylinder(0.13F, 3.4F, {.at = {1.28F, 1.7F, 0}}, 6);
    lantern(model, 0.24F, {0.88F, 2.85F, 0});
  });
  // The ridge is at y 0 of its own model, so squashing the roof to 0.7 lowers the eaves but leaves
  // the ridge at `roofHeight`.
  pagodaRoof(model, jade, 0.7F, {.at = {0, roofHeight, 0}, .scale = {1.05F, 0.7F, 1}});
  stripedBoard(model, {2.7F, 0.7F, 0.12F}, {0, barClearance + 0.5F, -0.16F});
  duckSign(model, {0, 2.8F, -0.45F});
}

void stall(MeshBuilder& model) {
  model.paint(darkWood, wood).bevelBox({2.4F, 1.5F, 2.8F}, 0.08F, {.at = {0, 0.75F, 0}});
  // The back room starts at z -0.25, which leaves the front of the counter free for the fruit at
  // -1.
  model.paint(rgb(0xFFE9C2)).box({2.2F, 1.7F, 1.6F}, {.at = {0, 2.35F, 0.55F}});
  model.mirrored([&] {
    model.paint(lacquer).cylinder(0.1F, 1.7F, {.at = {1.1F, 2.35F, -1.25F}}, 6);
    lantern(model, 0.28F, {0.6F, 2.75F, -1.35F});
  });
  fruit(model, {0, 1.62F, -1});
  pagodaRoof(model, jade, 3.2F, {.at = {0, roofHeight, 0}});
  stripedBoard(model, {2.4F, 0.7F, 0.1F}, {0, 0.85F, -1.44F});
}

void marketHall(MeshBuilder& model, int livery) {
  // The near end of the walls, at -5.8. As it is negative, `-2 * endZ` is their whole length,
  // 11.6, and the roof at 11.9 juts out a little at both ends.
  constexpr float endZ = -busLength / 2 + 0.2F;
  const Color tiles = std::array{jade, rgb(0x3B6FD1), rgb(0x8A4FC4)}.at(static_cast<std::size_t>(livery));
  model.paint(darkWood, wood).box({2.5F, 1.3F, -2 * endZ}, {.at = {0, 0.65F, 0}});
  model.group({}, [&] {
    model.glow(0.4F).paint(rgb(0xFFE2B0)).box({2.2F, 1.9F, -2 * endZ - 0.2F}, {.at = {0, 2.2F, 0}});
  });
  model.mirrored([&] {
    model.paint(lacquer);
    // Posts reach out to 1.26 while the lit wall ends at 1.1, so they stand clear of it.
    for (const float z : {-5.7F, -1.9F, 1.9F, 5.7F}) model.box({0.26F, 1.9F, 0.26F}, {.at = {1.13F, 2.2F, z}});
    for (const float z : {-3.8F, 0.0F, 3.8F}) lantern(model, 0.24F, {1.2F, 2.7F, z});
  });
  model.paint(lacquer).torus(0.55F, 0.08F, lyingAlong({0, 2.25F, endZ + 0.08F}), 8);
  model.box({1.1F, 0.08F, 0.08F}, {.at = {0, 2.25F, endZ + 0.08F}})
      .box({0.08F, 1.1F, 0.08F}, {.at = {0, 2.25F, endZ + 0.08F}});
  pagodaRoof(model, tiles, busLength - 0.1F, {.at = {0, roofHeight, 0}});
  // Courses of tiles close together, so that the long roof slides by under a runner instead of standing still.
  constexpr float course = 0.9F;
  // Courses are centred on the roof level, so only the upper half of their 0.06 shows and the
  // runner's way stays all but flat.
  model.paint(shaded(tiles, 0.75F));
  for (float z = endZ + 0.9F; z < -endZ - 0.8F; z += course)
    model.box({1.7F, 0.06F, 0.14F}, {.at = {0, roofHeight, z}});
  model.paint(shaded(tiles, 1.15F));
  // Lines the two edges of the flat ridge, which lie at 0.85.
  for (const float x : {-0.86F, 0.86F}) model.box({0.12F, 0.05F, -2 * endZ - 0.6F}, {.at = {x, roofHeight, 0}});
  stripedBoard(model, {2.5F, 0.7F, 0.1F}, {0, 0.8F, endZ - 0.05F});
}

}  // namespace trevant::streets::parts
