/*
 * Arranges a park street: a slab path with pavements, gardens on both sides, a balloon, and copses
 * and hills behind. Only the first and last park types get an entrance, a rose arch across the
 * path with a boundary wall running outwards from its piers. gate and wall build those two shapes
 * once, and addEntrance places them at the depth it is given.
 */
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Garden.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float pathEdge = 6;
constexpr Color brick = rgb(0xE08A68);
constexpr Color railings = rgb(0x25675C);

/// An arch grown over with roses, between two stone piers.
Model gate() {
  MeshBuilder mesh;
  mesh.mirrored([&] {
    block(mesh.paint(shaded(brick, 0.85F), brick), {1.8F, 8.4F, 1.8F}, {6.4F, 0, 0});
    for (const float y : {0.0F, 4.0F, 8.4F}) block(mesh.paint(cream), {2.2F, 0.6F, 2.2F}, {6.4F, y, 0});
  });
  const Vec3 left{-6.4F, 9, 0};
  const Vec3 right{6.4F, 9, 0};
  // rope and hanging take a sag, so a negative value bends the line upwards into an arch.
  for (const float rise : {2.6F, 3.6F}) rope(mesh.paint(railings), left, right, -rise, 0.16F);
  constexpr int sprays = 14;
  for (int i = 0; i <= sprays; ++i) {
    const Vec3 at = hanging(left, right, -3.2F, static_cast<float>(i) / sprays) + axis::up * 0.3F;
    mesh.paint(shaded(leaf, 0.8F), lawn).sphere(0.62F + 0.1F * (i % 2), {.at = at, .turn = {i * 30.0F, 0, 0}}, 6);
    mesh.paint(i % 3 == 0 ? white : berry).sphere(0.26F, {.at = at + Vec3(0.2F, i % 2 * 0.5F - 0.25F, -0.6F)}, 5);
  }
  return modelOf(mesh, noShadow);
}

/// 8 long.
Model wall() {
  MeshBuilder mesh;
  block(mesh.paint(brick), {8, 1.1F, 0.6F}, {});
  block(mesh, {0.9F, 3.2F, 0.9F}, {3.6F, 0, 0});
  mesh.paint(cream).sphere(0.45F, {.at = {3.6F, 3.55F, 0}}, 6);
  block(mesh.paint(railings), {8, 0.12F, 0.12F}, {0, 2.5F, 0});
  spaced(12, 0.66F, [&](float x) { mesh.lathe({{0.08F, 1.1F}, {0.08F, 2.8F}, {0, 3.1F}}, {.at = {x, 0, 0}}, 3); });
  return modelOf(mesh, noShadow);
}

void addEntrance(Layout& layout, float z) {
  static const Model arch = gate();
  static const Model boundary = wall();
  layout.put(arch, {0, 0, z});
  layout.reserve({-worldEdge, worldEdge}, {z - 0.5F, z + 0.5F});
  // The first section is centred at 11.3 and 8 long, so it starts at 7.3, exactly the outer face
  // of the pier at 6.4 + 0.9. Steps of 8 then join the sections end to end.
  for (float x = 11.3F; x < 64; x += 8) {
    // The half turn on the left keeps each section's pillar at the end farther from the path.
    for (const float side : bothSides) layout.put(boundary, {side * x, 0, z}, side < 0 ? 180 : 0);
  }
}

}  // namespace

void arrangePark(Layout& layout) {
  layRoad(layout, {Paving::slabs, rgb(0xD69C8C), cream, {rgb(0xFFD6E6), white, lawn}});
  layPavements(layout, pathEdge, rgb(0xF5E2C4));
  if (layout.type == eStreetType::parkFirst) addEntrance(layout, 3);
  if (layout.type == eStreetType::parkLast) addEntrance(layout, streetLength - 3);
  layGardens(layout, pathEdge);
  // The variant is used as an index without wrapping, so a park type may have no more than two
  // variants in the table of looks.
  layout.put(hotAirBalloon(), {bothSides[layout.variant] * 15, 12, 70});
  layout.strew({copse()}, {.x = {27, 46}, .spacing = 10, .scale = {1.1F, 1.7F}});
  layout.within({10, streetLength - 10}, [&] {
    layout.strew({hill()}, {.x = {52, 70}, .spacing = 20, .scale = {1, 1.4F}});
  });
}

}  // namespace trevant::streets::scenery
