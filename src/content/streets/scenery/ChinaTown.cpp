/*
 * Arranges the streets of a district of tea houses, with lanterns or gates over the road.
 * arrangeChinaTown lays the ground, spans the road by street type, and then gives both sides a
 * front row with a court and three rows of roofs behind. The variant decides which side has the
 * temple and where the courts lie.
 */
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Pagodas.h"
#include "content/streets/scenery/kit/Road.h"

namespace trevant::streets::scenery {
namespace {

constexpr float houseFronts = 7.7F;
/// The houses begin behind the wings of the gate.
constexpr float gateCourt = 8;

/// A row of tea houses that opens on a temple court with cherry trees.
void addRowWithCourt(Layout& layout, float side, float courtAt, bool temple) {
  const Span court{courtAt, courtAt + (temple ? 26 : 12)};
  // The gaps hold for whatever terrace is laid next, so they are cleared right after the front
  // row; the roofs behind would otherwise be broken too.
  layout.gaps = {court};
  if (layout.type == eStreetType::chinaFirst) layout.gaps.push_back({0, gateCourt});
  layout.terrace(teaHouses(), side * houseFronts);
  layout.gaps.clear();
  if (temple) layout.landmark(pagoda(), {side * 12, 0, court.to - 6});
  layout.within(court, [&] {
    layout.strew({blossomTree()}, {.x = {8.2F, 10}, .spacing = 6, .scale = {0.95F, 1.2F}, .side = side});
  });
}

void spanTheRoad(Layout& layout) {
  const bool arcade = layout.type == eStreetType::chinatunnel;
  // The first span stands half a step in: an arcade has its gates at 5, 15, 25 and so on.
  const float step = arcade ? 10 : (layout.type == eStreetType::chinaBonus ? 12 : 24);
  for (float z = step / 2; z < streetLength; z += step) layout.put(arcade ? arcadeGate() : lanternString(), {0, 0, z});
  if (layout.type == eStreetType::chinaFirst) layout.put(grandGate(), {0, 0, gateCourt / 2});
  if (layout.type == eStreetType::chinaBonus) layout.put(grandGate(), {0, 0, streetLength / 2});
  if (!arcade) layout.line(lanternPost(), 5.9F, 24, 0.5F);
}

}  // namespace

void arrangeChinaTown(Layout& layout) {
  layRoad(layout, {Paving::slabs, rgb(0x8890B8), rgb(0xF5E3CF), {rgb(0xFFC2DC), rgb(0xF58FBA)}});
  layPavements(layout, houseFronts, rgb(0xE6BFA6));
  layout.spreadLand(houseFronts, rgb(0x8FB861));
  spanTheRoad(layout);
  layout.line(planter(), 6.2F, 24, 18);
  for (const float side : bothSides) {
    const bool temple = side == bothSides[layout.variant % 2];
    // Variant 0 has its temple court from 64 to 90 and the small one from 28 to 40; variant 1 has
    // them from 46 to 72 and from 54 to 66.
    addRowWithCourt(layout, side, temple ? 64 - 18 * layout.variant : 28 + 26 * layout.variant, temple);
    for (const float x : {23.0F, 38.0F, 53.0F}) layout.terrace({tiledRoofs()}, side * x, 3);
  }
  layout.strew({blossomTree()}, {.x = {18.5F, 20.5F}, .spacing = 18, .scale = {1.5F, 1.9F}});
}

}  // namespace trevant::streets::scenery
