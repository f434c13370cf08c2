/*
 * Arranges downtown streets as either an avenue between office towers or a road through a city
 * park, sometimes with a river under it. arrangeDowntown lays the road and picks one by type. Both
 * work through state in the layout: crossings and the river set gaps and reserve ground first, and
 * the towers, trees and skyline placed afterwards keep to them.
 */
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Garden.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"
#include "content/streets/scenery/kit/Towers.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;
using enum eStreetType;

/// Darker and cooler than the town's roads, under the towers' shade.
constexpr Color asphalt = rgb(0x5B6390);
constexpr Color pavement = rgb(0xD5DAEA);
constexpr float towerFronts = 8.4F;
constexpr float parkEdge = 6.4F;
/// The road's pit is a gap in the bridge over it.
constexpr Span river{56, 92};
constexpr float riverLevel = -2.2F;
/// Where an avenue without a crossing has its zebra.
constexpr float midBlock = 41;

Model parapet() {
  MeshBuilder mesh;
  block(mesh.paint(white), {4, 0.22F, 0.5F}, {0, 1, 0});
  block(mesh.paint(stone), {4, 1.2F, 0.5F}, {0, -1, 0});
  // Balusters 1 apart on a piece 4 long keep their rhythm across the joints. They fill the height
  // from the base's top at 0.2 to the coping at 1.
  spaced(4, 1, [&](float x) { mesh.lathe({{0.12F, 0.2F}, {0.22F, 0.45F}, {0.1F, 1}}, {.at = {x, 0, 0}}, 5); });
  return modelOf(mesh, 1);
}

void addSkyline(Layout& layout, std::initializer_list<float> rows) {
  for (const float side : bothSides) {
    for (const float x : rows) layout.terrace(skyline(), side * x, 3);
  }
}

void addCrossing(Layout& layout, Span crossing) {
  layout.within(crossing, [&] { layout.spreadLand(roadHalfWidth, asphalt); });
  for (const float side : bothSides) {
    for (float x = 10; x < 60; x += 6) {
      // Dashes 3 long with gaps of 3 mark the middle of the side street, starting at 10, beyond
      // the tower fronts.
      layout.mark(onSide(side, {x, x + 3}), {crossing.middle() - 0.15F, crossing.middle() + 0.15F}, white);
    }
    for (float z = crossing.from + 0.6F; z < crossing.to; z += 2)
      layout.mark(onSide(side, {5.4F, 8}), {z, z + 1}, white);
    for (const float z : {crossing.from - 1, crossing.to + 1})
      layout.put(trafficLight(), {side * 5.9F, 0, z}, side < 0 ? 180 : 0);
  }
  layZebra(layout, crossing.from - 3.5F);
  layZebra(layout, crossing.to + 0.5F);
  // Added to the list rather than replacing it, since a plan may hold several crossings. The gaps
  // stay set so that the office towers and the skyline rows all leave the side street open.
  layout.gaps.push_back(crossing);
  layout.reserve({-towerFronts, towerFronts}, {crossing.from - 6, crossing.to + 6});
}

/// A zebra between the blocks, with a light on either kerb.
void addMidBlockCrossing(Layout& layout, float z) {
  layZebra(layout, z);
  for (const float side : bothSides) layout.put(trafficLight(), {side * 5.9F, 0, z - 1}, side < 0 ? 180 : 0);
  layout.reserve({-towerFronts, towerFronts}, {z - 3, z + 4});
}

void arrangeAvenue(Layout& layout) {
  // Crossings have to come before the furniture, trees and towers, which need their reservations
  // and gaps.
  for (const Span& crossing : layout.plan.crossings) addCrossing(layout, crossing);
  if (layout.plan.crossings.empty()) addMidBlockCrossing(layout, midBlock);
  layPavements(layout, towerFronts, pavement);
  layout.spreadLand(towerFronts, shaded(pavement, 0.9F));
  layout.line(streetLamp(), 5.8F, 24, 4);
  layout.line(planter(), 6, 24, 10);
  // The first shelter stands at 22 or, for variant 1, at 46; both miss the 38 to 45 that a
  // mid-block zebra reserves.
  layout.line(busShelter(), 6.8F, 72, 22 + 24 * layout.variant);
  layout.strew({limeTree()}, {.x = {6.4F, 6.6F}, .spacing = 24, .scale = {0.7F, 0.8F}});
  for (const float side : bothSides) layout.terrace(officeTowers(), side * towerFronts);
  addSkyline(layout, {24, 44});
  if (layout.type == downtownFirst) layout.put(signGantry(), {0, 0, 2});
  if (layout.plan.crossings.empty()) layout.put(signGantry(), {0, 0, 80});
}

void addRiver(Layout& layout) {
  static const Model balustrade = parapet();
  layout.flood({-worldEdge, worldEdge}, river, riverLevel, deepWater, deepWater);
  addBank(layout, {-worldEdge, worldEdge}, river.to, pitDepth,
          {white, stone, shaded(stone, 0.85F), shaded(stone, 0.7F)});
  for (const Span& pit : layout.plan.pits) addDeckGap(layout, pit, parkEdge);
  // The river is 36 long, so nine pieces of 4 fill it exactly, centred from 58 to 90. Keep its
  // length a multiple of 4.
  layout.within(river, [&] { layout.line(balustrade, parkEdge, 4, 2); });
  layout.put(sailingBoat(), {-15, riverLevel, river.to - 7}, 10);
  layout.put(sailingBoat(), {19, riverLevel, river.to - 11}, 165);
  // Left set on return, so that the skyline laid later by arrangeCityPark stays off the water.
  layout.gaps = {river};
}

void arrangeCityPark(Layout& layout) {
  layPavements(layout, parkEdge, pavement);
  if (layout.type == downtownParkRiver) addRiver(layout);
  if (layout.type == downtownParkFirst) layout.put(bunting(), {0, 0, 4});
  if (layout.type == downtownParkTrigger) layout.line(balloons(), 5.8F, 20, 4);
  // Reserved before the gardens are laid, to keep them out of the ground from 20 outwards where
  // the skyline stands.
  for (const float side : bothSides) layout.reserve(onSide(side, {20, worldEdge}), layout.stretch);
  layGardens(layout, parkEdge);
  addSkyline(layout, {20, 40});
}

}  // namespace

void arrangeDowntown(Layout& layout) {
  const eStreetType type = layout.type;
  layRoad(layout, {.surface = asphalt});
  layFrayedEnds(layout, asphalt);
  // A type not listed here is arranged as an avenue, so a new park type must be added.
  const bool park =
      type == downtownParkFirst || type == downtownPark || type == downtownParkTrigger || type == downtownParkRiver;
  park ? arrangeCityPark(layout) : arrangeAvenue(layout);
}

}  // namespace trevant::streets::scenery
