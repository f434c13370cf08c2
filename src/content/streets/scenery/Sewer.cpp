/*
 * Arranges a sewer street: a vaulted brick tunnel with slime channels along its walls, and the
 * green ground above it. Most pieces are drawn into the mesh of a Gallery, with heights measured
 * from the sewer's floor, and finish then takes the lamp settings and the depth at which it all
 * lies. Water goes to the Layout directly, so its heights have undergroundDepth subtracted by
 * hand. The vault outline is shared by the lining, the ribs and the mouth of the cutting, which
 * makes the three fit together.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Cutting.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Gallery.h"
#include "content/streets/scenery/kit/Houses.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float wallX = 7;
constexpr float channelX = 5.1F;
constexpr float laneLine = 0.14F;
constexpr float waterY = -0.15F;
constexpr Color brick = rgb(0xC9705A);
constexpr Color mossyBrick = rgb(0x6F9A66);
constexpr Color flagstone = rgb(0xB8B4A4);
constexpr Color sandstone = rgb(0xD9C9B0);
constexpr Color slime = rgb(0x7DF255);
constexpr std::array slabShades{0.88F, 0.93F, 1.07F};

// Half the cross-section, from the foot of the wall up to the crown at x 0. lineSewer picks points
// 1 to 5 by index, so adding or removing a point means changing its list as well.
std::vector<Vec2> vault() { return {{wallX, 0}, {wallX, 5}, {6.4F, 6.9F}, {5, 8.4F}, {2.8F, 9.2F}, {0, 9.35F}}; }

void lineSewer(Gallery& sewer, const FloorPlan& plan) {
  const std::vector<Vec2> points = vault();
  sewer.line({{roadHalfWidth, 0},
              {{{roadHalfWidth, 0.15F}, sandstone, 1, 2},
               {{channelX, 0.15F}, sandstone, 1, 2},
               {{channelX, -0.6F}, mossyBrick},
               {{wallX, -0.6F}, mossyBrick},
               {{wallX, 1.2F}, mossyBrick, 2, 2},
               {points[1], brick, 5, 2},
               {points[2], brick, 2, 2},
               {points[3], brick, 2, 2},
               {points[4], brick, 2, 2},
               {points[5], brick, 2, 2}}},
             sewer.along);
  constexpr float laneEdge = Common::cLaneWidth / 2;
  // The floor is split at the lane's edge to give a strip 0.14 wide in darker stone, 0.07 on
  // either side of the edge. The strip is part of the floor and so cannot flicker against it.
  const Section floor{{0, 0},
                      {{{laneEdge - laneLine / 2, 0}, flagstone, 1, 2},
                       {{laneEdge + laneLine / 2, 0}, shaded(flagstone, 0.62F)},
                       {{roadHalfWidth, 0}, flagstone, 1, 2}}};
  // The floor is laid only between the pits, and each stretch is cut to the sewer's own extent,
  // because the plan covers the whole street.
  for (const Span& paved : plan.paved()) {
    sewer.line(floor, {std::max(paved.from, sewer.along.from), std::min(paved.to, sewer.along.to)});
  }
  sewer.repeat(lampSpacing, 0, [&](int) {
    sewer.mesh.paint(sandstone);
    sewer.rib(points, 0.4F, 0, 1);
  });
}

/// Joints between the flagstones, gratings and spills: they show the speed.
void markFloor(Gallery& sewer, Layout& layout) {
  MeshBuilder& mesh = sewer.mesh;
  for (float z = sewer.along.from + 2; z < sewer.along.to; z += 2) {
    if (std::ranges::any_of(layout.plan.pits, [z](Span pit) { return Span{pit.from - 2, pit.to + 3}.contains(z); }))
      continue;
    spaced(3, Common::cLaneWidth, [&](float x) {
      // Joints are staggered like brickwork: the middle lane has them where z is a multiple of 4,
      // the outer lanes halfway between. At z 4 only x 0 goes on, at z 6 only the two others. This
      // needs sewer.along.from to be an even whole number, or the middle lane would get no joints.
      // The return skips one lane, not the row.
      if ((x == 0) != (std::fmod(z, 4.0F) == 0)) return;
      // Some slabs worn paler or stained darker, so that the floor reads as laid stone.
      if (layout.random.chance(0.4F)) {
        mesh.paint(shaded(flagstone, layout.random.pick(slabShades)));
        // The slab lies at 0.012, below the joints at 0.02, and is narrower than the lane by one
        // lane line, so that both stay visible.
        mesh.sheet({Common::cLaneWidth - laneLine, 3.9F}, {.at = {x, 0.012F, z + 2}});
      }
      mesh.paint(shaded(flagstone, 0.75F)).sheet({Common::cLaneWidth, 0.1F}, {.at = {x, 0.02F, z}});
      if (!layout.random.chance(0.14F)) return;
      mesh.paint(iron);
      spaced(5, 0.28F, [&](float slot) { mesh.sheet({0.14F, 1.1F}, {.at = {x + slot, 0.02F, z - 1}}); });
    });
    // The place and width are drawn before the chance is tried, so a row uses up the same random
    // numbers here with or without a spill.
    const Pose spill{.at = {layout.random.pick(bothSides) * 4.6F, 0, z},
                     .scale = {layout.random.range(0.4F, 0.9F), 1, 1.5F}};
    if (layout.random.chance(0.3F)) mesh.paint(rgb(0x8FD873)).cylinder(1, 0.08F, spill, 7);
  }
}

void addDrain(Gallery& sewer, Layout& layout, Span pit) {
  MeshBuilder& mesh = sewer.mesh;
  constexpr Color deep = rgb(0x1E3A34);
  sewer.line({{roadHalfWidth, -pitDepth}, {{{roadHalfWidth, 0}, deep, 4, 2}}}, pit);
  // The far wall is all that the runner sees of a pit: black under its lip, and lit by the slime below.
  mesh.group({.at = {0, 0, pit.to}}, [&] {
    panel(mesh.glow(1).paint(rgb(0x040A08)), {2 * roadHalfWidth, 1}, {0, -0.5F, 0});
    // Centred at half the pit's depth and 2 shorter than it, this panel reaches from -1, where the
    // black one ends, down to 1 - pitDepth. That is also the level of the water below, so the wall
    // shows no gap at either end.
    panel(mesh.paint(slime, rgb(0x040A08)), {2 * roadHalfWidth, pitDepth - 2}, {0, -pitDepth / 2, 0});
  });
  // The bars are 0.8 long and centred 0.4 outside the pit, so their edges lie exactly on its lips.
  for (const float z : {pit.from - 0.4F, pit.to + 0.4F}) {
    spaced(6, roadHalfWidth / 3, [&](float x) {
      mesh.paint(white).sheet({roadHalfWidth / 3 - 0.1F, 0.8F}, {.at = {x, 0.03F, z}});
    });
  }
  layout.flood({-roadHalfWidth, roadHalfWidth}, pit, 1 - pitDepth - undergroundDepth, mossyBrick, mossyBrick);
}

void addPipes(Gallery& sewer) {
  MeshBuilder& mesh = sewer.mesh;
  const auto run = [&](Color paint, float radius, Vec2 at) {
    const Span z = sewer.along;
    mesh.mirrored([&] { mesh.paint(paint).cylinder(radius, z.length(), {{at, z.middle()}, {90, 0, 0}}, 6); });
    sewer.repeat(6, 3, [&](int) {
      mesh.mirrored([&] { mesh.paint(stone).cylinder(radius + 0.1F, 0.25F, {{at, 0}, {90, 0, 0}}, 6); });
    });
  };
  run(teal, 0.42F, {5.6F, 6.6F});
  run(rgb(0xE58A4E), 0.24F, {4.7F, 7.7F});
  sewer.onWalls(wallX, 2 * lampSpacing, 9.5F, [&](int number) {
    const float y = number % 2 == 0 ? 2.2F : 3;
    mesh.paint(stone).cylinder(0.8F, 2, {.at = {0, y, 0}, .turn = {90, 0, 0}}, 9);
    // The dark cylinder is thinner but 0.04 longer, so it shows 0.02 in front of the stone one and
    // makes the pipe look hollow.
    mesh.paint(rgb(0x16261F)).cylinder(0.62F, 2.04F, {.at = {0, y, 0}, .turn = {90, 0, 0}}, 9);
    mesh.glow(0.9F).paint(rgb(0xC6FF9A), slime);
    // The slime lands 1.4 in from the wall, at x 5.6, which lies inside the channel between 5.1
    // and 7.
    mesh.tube({{0, y - 0.3F, -0.6F}, {0, y - 0.45F, -1.2F}, {0, y - 1.1F, -1.4F}, {0, waterY, -1.4F}}, 0.32F, 5, 0.22F);
    mesh.paint(rgb(0xE4FFD0)).sphere(0.55F, {.at = {0, waterY, -1.3F}, .scale = {1.5F, 0.6F, 1}}, 6);
  });
}

void furnishSewer(Gallery& sewer) {
  MeshBuilder& mesh = sewer.mesh;
  sewer.onWalls(wallX, lampSpacing, lampSpacing / 2, [&](int) {
    mesh.paint(iron)
        .box({0.14F, 0.14F, 1.2F}, {.at = {0, 5, -0.6F}})
        .cone(0.42F, 0.1F, 0.3F, {.at = {0, 4.85F, -1.1F}}, 5);
    mesh.glow(1).paint(lamplight).cone(0.22F, 0.32F, 0.55F, {.at = {0, 4.42F, -1.1F}}, 5);
  });
  sewer.onWalls(wallX, 4 * lampSpacing, 21, [&](int) {
    mesh.paint(stone);
    for (const float x : {-0.45F, 0.45F}) post(mesh, 0.07F, 5.6F, {x, 0, -0.35F}, 4);
    spaced(7, 0.7F, [&](float y) { mesh.box({0.9F, 0.09F, 0.09F}, {.at = {0, 3 + y, -0.35F}}); });
  });
  sewer.repeat(lampSpacing, 0, [&](int number) {
    for (const float x : {-4.2F, -3.6F, 3.3F, 4.4F}) {
      // Gives four lengths, from 0.7 to 1.75, that look irregular without random numbers. For
      // number 0 and x -4.2 the sum is 0 - 12 + 15 = 3, so the length is 0.7 + 3 * 0.35 = 1.75.
      // Without the 15 the sum could be negative, and so would the remainder. Taking half the
      // length off the height keeps the upper ends level at 8.7.
      const float length = 0.7F + 0.35F * static_cast<float>((number * 3 + static_cast<int>(x * 3) + 15) % 4);
      mesh.paint(leaf, mossyBrick).cone(0.02F, 0.3F, length, {.at = {x, 8.7F - length / 2, 0}}, 4);
    }
  });
  sewer.repeat(2 * lampSpacing, 18, [&](int) {
    mesh.glow(1).paint(paleGlass);
    spaced(4, 0.5F, [&](float x) { mesh.box({0.3F, 0.06F, 2.4F}, {.at = {x, 9.24F, 0}}); });
  });
}

/// The pipes and the slime follow the slope, where ribbed paving gives a grip.
void furnishSlope(Layout& layout) {
  MeshBuilder& mesh = layout.shapes;
  onSlope(layout, [&](float length) {
    for (float z = 1; z < length; z += 2) {
      mesh.paint(shaded(flagstone, 0.8F));
      spaced(3, Common::cLaneWidth, [&](float x) { mesh.sheet({2.2F, 0.16F}, {.at = {x, 0.03F, z}}); });
    }
    mesh.mirrored([&] {
      // The glow is set back to 0 so that the pipe and its collars do not shine as well.
      mesh.glow(0.6F).paint(slime).sheet({0.8F, length}, {.at = {5.5F, 0.23F, length / 2}}).glow(0);
      mesh.paint(teal).cylinder(0.42F, length, {{6.4F, 0.5F, length / 2}, {90, 0, 0}}, 6).paint(stone);
      for (float z = 0; z <= length; z += length / 10) mesh.cylinder(0.54F, 0.3F, {{6.4F, 0.5F, z}, {90, 0, 0}}, 6);
    });
  });
}

void layWaterworksGreen(Layout& layout) {
  layout.spreadLand(cuttingEdge, lawn);
  layout.line(globeLamp(), 9.4F, 24, 12);
  layout.strew({greenTree(), autumnTree(), limeTree()}, {.x = {12, 16}, .spacing = 9, .scale = {1, 1.4F}});
  for (const float side : bothSides) {
    for (const float x : {19.0F, 34.0F, 50.0F}) layout.terrace(backHouses(), side * x, 2);
  }
}

}  // namespace

void arrangeSewer(Layout& layout) {
  Gallery sewer(layout);
  lineSewer(sewer, layout.plan);
  for (const Span& pit : layout.plan.pits) addDrain(sewer, layout, pit);
  markFloor(sewer, layout);
  addPipes(sewer);
  furnishSewer(sewer);
  // This comes after all the drawing into the gallery. The lamp position is close to the glowing
  // cones of furnishSewer, which hang at x 5.9 and height 4.42, so moving those means changing it
  // too.
  sewer.finish({.lampAt = {5.6F, 4.4F}, .lamp = {0.8F, 0.72F, 0.35F, 1}, .ambient = rgb(0x9DB8BC)}, -undergroundDepth);
  for (const float side : bothSides) {
    layout.flood(onSide(side, {channelX, wallX}), sewer.along, waterY - undergroundDepth, slime, slime);
  }
  layCutting(
      layout,
      {.mouth = vault(), .wall = brick, .trim = sandstone, .road = flagstone, .railing = teal, .laneLine = laneLine});
  furnishSlope(layout);
  layWaterworksGreen(layout);
}

}  // namespace trevant::streets::scenery
