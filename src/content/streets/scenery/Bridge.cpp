/*
 * Arranges the streets of a suspension bridge, with the water, ships and shores around it.
 * arrangeBridge lays the deck and its railings, puts one tower and one set of cables at the middle
 * of the street, and then works out the span of water from the street's type. The shipping and the
 * shores are placed from that span. The cables join up from street to street because they come
 * down to the same height at both ends.
 */
#include <array>
#include <cmath>

#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr Color steel = rgb(0xEE5240);
constexpr Color darkSteel = rgb(0xBF3838);
constexpr float deckEdge = 5.9F;
/// The towers and their cables stand just outside the railings, clear of a jetpack's path between them.
constexpr float towerX = deckEdge + 0.7F;
constexpr float waterLevel = -1.8F;
constexpr float towerHeight = 34;
/// The portal's beams stay well above a jetpack's flight and the camera behind it.
constexpr std::array beamHeights{25.0F, 31.0F};
constexpr float shoreLength = 20;
/// Each street has a tower in its middle, and the cables are lowest where two streets meet.
constexpr float halfSpan = streetLength / 2;

// A parabola in which toEnd falls from 1 at the tower to 0 at the street's end. It gives 1.6 + 32
// = 33.6 at the tower, just under its top, 1.6 + 32 * 0.25 = 9.6 halfway out, and 1.6 at the end.
// Past halfSpan the square would climb again, so fromTower must stay within it.
float cableHeight(float fromTower) {
  const float toEnd = 1 - std::abs(fromTower) / halfSpan;
  return 1.6F + (towerHeight - 2) * toEnd * toEnd;
}

Model tower() {
  MeshBuilder mesh;
  mesh.mirrored([&] {
    mesh.paint(shaded(stone, 0.75F), stone).bevelBox({3.2F, 5.5F, 5}, 0.4F, {.at = {towerX, -1.6F, 0}});
    for (int stage = 0; stage < 3; ++stage) {
      const float width = 1.9F - 0.25F * stage;
      const Vec3 foot{towerX, towerHeight / 3 * stage, 0};
      block(mesh.paint(darkSteel, steel), {width, towerHeight / 3, width + 0.6F}, foot);
      panel(mesh.paint(shaded(darkSteel, 0.85F)), {0.3F * width, 6}, foot + Vec3(0, 4.4F, -width / 2 - 0.35F));
      // The collar starts 0.3 below the top of its stage and is 0.4 high, so it covers the joint
      // with the narrower stage above.
      block(mesh.paint(shaded(steel, 1.1F)), {width + 0.3F, 0.4F, width + 0.9F},
            foot + axis::up * (towerHeight / 3 - 0.3F));
    }
    hipRoof(mesh.paint(steel), {1.4F, 2}, {}, 1.8F, {towerX, towerHeight, 0});
    const float knee = beamHeights[0];
    const float inner = towerX - 0.6F;
    mesh.extrude({{inner, knee}, {inner, knee - 2}, {inner - 0.6F, knee - 0.7F}, {inner - 1.9F, knee}}, 1);
  });
  // The beams cross the middle, so they are built outside the mirrored part. At 2 * 6.6 - 1 = 12.2
  // wide they run into the legs on both sides.
  for (const float y : beamHeights) {
    block(mesh.paint(darkSteel, steel), {2 * towerX - 1, 1.7F, 1.1F}, {0, y, 0});
    spaced(7, 1.4F, [&](float x) { panel(mesh.paint(shaded(darkSteel, 0.8F)), {0.9F, 0.9F}, {x, y + 0.85F, -0.6F}); });
  }
  return modelOf(mesh, noShadow);
}

Model cables() {
  MeshBuilder mesh;
  mesh.mirrored([&] {
    std::vector<Vec3> path;
    // The steps have to land exactly on 0 and on halfSpan, so halfSpan must be a whole number of
    // slices; otherwise the cable would end short of the next street's.
    for (float z = -halfSpan; z <= halfSpan; z += sliceLength) {
      path.emplace_back(towerX, cableHeight(z), z);
      // The tower takes the place of the hanger at 0, and the one at the far end is left to the
      // next street, which starts with its own. The foot at -0.7 is the top of the railing's
      // ledge, -1.2 + 0.5.
      if (z != 0 && z < halfSpan) mesh.paint(cream).tube({{towerX, -0.7F, z}, path.back()}, 0.06F, 3);
    }
    mesh.paint(steel).tube(path, 0.26F, 5);
  });
  return modelOf(mesh, noShadow);
}

/// With the girder beneath it.
Model railing() {
  MeshBuilder mesh;
  // The piece is 4 long to match the step at which arrangeBridge lines it up; change both
  // together.
  block(mesh.paint(steel), {4, 0.16F, 0.2F}, {0, 1.1F, 0});
  block(mesh.paint(darkSteel), {4, 1.4F, 0.4F}, {0, -1.2F, 0});
  // The ledge that the hangers come down to.
  block(mesh.paint(shaded(darkSteel, 0.85F)), {4, 0.5F, 1.8F}, {0, -1.2F, 0});
  spaced(2, 2, [&](float x) { block(mesh.paint(darkSteel, steel), {0.14F, 1, 0.14F}, {x, 0.1F, 0}); });
  return modelOf(mesh, 1);
}

Model freighter() {
  MeshBuilder mesh;
  const std::vector<Vec2> deck{{-9, -2.4F}, {6, -2.4F}, {10, 0}, {6, 2.4F}, {-9, 2.4F}};
  mesh.paint(rgb(0x27477E), rgb(0x3D6BB8)).extrude(deck, 2.6F, {.at = {0, 1, 0}, .turn = {90, 0, 0}});
  block(mesh.paint(white), {3.2F, 4, 4}, {-6.8F, 2.3F, 0});
  block(mesh.paint(deepGlass), {3.3F, 0.7F, 4.1F}, {-6.8F, 5, 0});
  post(mesh.paint(coral), 0.7F, 1.8F, {-7.2F, 6.3F, 0}, 8);
  // Stacks of two crates side by side, three stacks to a tier.
  for (int crate = 0; crate < 10; ++crate) {
    // Crate 7 gets stack 7 / 2 % 3 = 0 and tier 7 / 6 = 1, on the side at z 1. The upper tier has
    // only four crates, so the third stack stays one high.
    const int stack = crate / 2 % 3;
    const int tier = crate / 6;
    // The index runs 0, 5, 3, 1, 0, 4, 2, 0, 5, 3, so no crate matches the one beside or below it.
    // It needs six festive colours.
    block(mesh.paint(festive[crate * 5 % 7 % 6]), {3.2F, 1.5F, 1.9F},
          {-3.2F + 3.4F * stack, 2.3F + 1.55F * tier, crate % 2 * 2.0F - 1});
  }
  return modelOf(mesh, noShadow);
}

Model buoy() {
  MeshBuilder mesh;
  mesh.paint(white).lathe({{1.3F, 0.05F}, {0, 0.08F}}, {}, 8);
  mesh.paint(teal).lathe({{0.8F, 0}, {0.7F, 0.5F}, {0.3F, 0.6F}, {0.12F, 2}}, {.turn = {6, 0, 0}}, 6);
  mesh.paint(lamplight).glow(1).sphere(0.26F, {.at = {0, 2.1F, 0.2F}}, 5);
  return modelOf(mesh, noShadow);
}

void addLand(Layout& layout, Span z) {
  layout.within(z, [&] {
    layout.spreadLand(deckEdge, lawn);
    layout.within({z.from + 3, z.to - 3}, [&] {
      layout.strew({greenTree(), autumnTree(), bush()}, {.x = {9, 30}, .spacing = 7});
      layout.strew({copse()}, {.x = {32, 66}, .spacing = 11});
    });
  });
}

void addFarShore(Layout& layout, float z) {
  addLand(layout, {z, streetLength});
  addBank(layout, {-worldEdge, worldEdge}, z, pitDepth, {stone, shaded(stone, 0.9F), shaded(stone, 0.75F)});
  layout.within({z - 2, z}, [&] {
    layout.strew({boulders()}, {.x = {9, 60}, .spacing = 4, .scale = {1.2F, 2.2F}, .y = waterLevel});
  });
}

void addShipping(Layout& layout, Span water) {
  static const Model ship = freighter();
  static const Model marker = buoy();
  // Type and variant together choose the freighter's side. The balloon and the lighthouse take the
  // other one.
  const float side = bothSides[(layout.variant + static_cast<int>(layout.type)) % 2];
  layout.put(ship, {side * 20, waterLevel, water.from + 30}, side * 25);
  if (layout.type == eStreetType::bridgeMiddle) layout.put(lighthouse(), {side * -16, waterLevel, 90});
  layout.put(hotAirBalloon(), {side * -17, 11, water.from + 20});
  // These boats share the freighter's side, so they start 20 past it.
  layout.within({water.from + 50, water.to - 8}, [&] {
    layout.strew({sailingBoat()}, {.x = {10, 40}, .spacing = 15, .side = side, .y = waterLevel});
  });
  layout.within({water.from, water.from + 60}, [&] {
    layout.strew({sailingBoat(), marker}, {.x = {9, 40}, .spacing = 13, .side = -side, .y = waterLevel});
  });
}

}  // namespace

void arrangeBridge(Layout& layout) {
  static const Model pylon = tower();
  static const Model suspension = cables();
  static const Model rail = railing();

  const Color road = rgb(0x8089B8);
  layRoad(layout, {.surface = road});
  layFrayedEnds(layout, road);
  layPavements(layout, deckEdge, rgb(0xDCCFCB));
  layout.line(rail, deckEdge, 4, 2);
  layout.line(globeLamp(), 5.5F, 20, 10);
  layout.put(pylon, {0, 0, halfSpan});
  layout.put(suspension, {0, 0, halfSpan});
  for (const Span& pit : layout.plan.pits) addDeckGap(layout, pit, deckEdge);

  const bool first = layout.type == eStreetType::bridgeFirst;
  const bool last = layout.type == eStreetType::bridgeLast;
  // The first street's water starts at 20 and the last one's ends 20 before the street does; in
  // between it runs the whole length.
  const Span water{first ? shoreLength : 0, streetLength - (last ? shoreLength : 0)};
  layout.flood({-worldEdge, worldEdge}, water, waterLevel, rgb(0x4AA8E8), rgb(0x4AA8E8));
  addShipping(layout, water);
  if (first) addLand(layout, {0, water.from});
  if (last) addFarShore(layout, water.to);
}

}  // namespace trevant::streets::scenery
