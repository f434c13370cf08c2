/*
 * Builds garden models from lathes, boxes and spheres, and arranges them on both sides of a road.
 * The models are made on the first call and shared by later ones. Ground goes down first, then the
 * two large sights claim their space, and only then come the rows and scattered trees, because
 * those test each place against what has been claimed.
 */
#include "content/streets/scenery/kit/Garden.h"

#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float lawnEdge = 25;

Model hedge() {
  MeshBuilder mesh;
  mesh.paint(rgb(0x238A48), rgb(0x5CC650)).bevelBox({5, 1.2F, 1}, 0.25F, {.at = {0, 0.5F, 0}});
  return modelOf(mesh);
}

Model topiary() {
  MeshBuilder mesh;
  mesh.paint(rgb(0xE58F63)).lathe({{0.35F, 0}, {0.52F, 0.6F}, {0, 0.6F}}, {}, 6);
  post(mesh.paint(bark), 0.07F, 2, {}, 4);
  mesh.paint(rgb(0x2C9A4A), rgb(0x8ADB55))
      .sphere(0.7F, {.at = {0, 1.5F, 0}}, 7)
      .sphere(0.45F, {.at = {0, 2.55F, 0}}, 7);
  return modelOf(mesh);
}

Model tulipBed(Color color) {
  MeshBuilder mesh;
  hipRoof(mesh.paint(shaded(leaf, 0.75F), leaf), {5.4F, 1.9F}, {5, 1.5F}, 0.35F, {});
  mesh.paint(color, blend(color, white, 0.4F)).glow(0.3F);
  spaced(7, 0.72F, [&](float x) {
    // The two rows sit at z -0.4 and 0.4, and z / 3 shifts them about 0.13 either way in x, so the
    // flowers stand on a slant.
    spaced(2, 0.8F, [&](float z) {
      mesh.lathe({{0, 0}, {0.27F, 0.22F}, {0, 0.45F}}, {.at = {x + z / 3, 0.35F, z}}, 4);
    });
  });
  return modelOf(mesh, noShadow);
}

Model fountain() {
  MeshBuilder mesh;
  mesh.paint(stone, white).lathe({{3.3F, 0}, {3.3F, 0.8F}, {2.9F, 0.8F}, {2.9F, 0.5F}}, {}, 12);
  mesh.lathe({{0.8F, 0.5F}, {0.35F, 1.8F}, {1.7F, 2.5F}, {0.3F, 2.5F}, {0.2F, 3.4F}, {0.9F, 3.9F}, {0, 3.9F}});
  mesh.paint(rgb(0x4CCBF5)).glow(0.6F).lathe({{2.9F, 0.6F}, {0, 0.6F}}, {}, 12).lathe({{1.5F, 2.54F}, {0, 2.6F}});
  mesh.paint(rgb(0x7FDDFA), white).lathe({{0.1F, 3.9F}, {0.35F, 5.2F}, {0, 5.5F}}, {}, 5);
  around(mesh, 6, [&](int) {
    mesh.tube({{0.1F, 4.4F, 0}, {0.8F, 4.9F, 0}, {1.6F, 4.3F, 0}, {2.1F, 2.8F, 0}, {2.3F, 0.6F, 0}}, 0.06F, 3, 0.16F);
  });
  return modelOf(mesh, noShadow);
}

Model bandstand() {
  MeshBuilder mesh;
  post(mesh.paint(stone, white), 3.2F, 0.7F, {}, 8);
  around(mesh.paint(white), 8, [&](int) { post(mesh, 0.14F, 3.4F, {2.8F, 0.7F, 0}, 5); });
  mesh.torus(2.8F, 0.08F, {.at = {0, 1.6F, 0}}, 8).cylinder(3.1F, 0.4F, {.at = {0, 4.1F, 0}}, 8);
  mesh.paint(shaded(teal, 0.8F), rgb(0x62E0D0))
      .lathe({{0, 4.3F}, {3.8F, 4.3F}, {1.8F, 5.3F}, {0.4F, 6.6F}, {0, 7.8F}}, {}, 8);
  return modelOf(mesh);
}

}  // namespace

void layGardens(Layout& layout, float x) {
  static const Model border = hedge();
  static const Model clipped = topiary();
  static const Models beds{tulipBed(berry), tulipBed(violet)};
  static const Models sights{fountain(), bandstand()};

  // A tile as wide as the whole lawn gives a single column, so the chequer becomes mowing stripes
  // 4 deep along z.
  layout.tile({x, lawnEdge}, {lawnEdge, 4}, rgb(0x8AD653), rgb(0x79C94C));
  layout.spreadLand(lawnEdge, lawn);
  for (std::size_t i = 0; i < sights.size(); ++i) {
    // Variant 0 puts the fountain on the left and the bandstand on the right; variant 1 swaps
    // them.
    const float side = bothSides[(i + layout.variant) % 2];
    const float z = blend(layout.stretch.from, layout.stretch.to, i == 0 ? 0.35F : 0.86F);
    layout.landmark(sights[i], {side * (x + 3.6F), 0, z});
    // The landmark has already reserved its own bounds. This also keeps the 22 units on its lower
    // z side clear of trees and flower beds.
    layout.reserve(onSide(side, {x + 3.5F, x + 8}), {z - 22, z});
  }
  layout.line(globeLamp(), x - 0.5F, 20, 10);
  layout.line(bench(), x + 0.5F, 40, 20);
  layout.line(clipped, x + 0.6F, 40, 0.8F);
  layout.line(border, x + 0.6F, 10, 5);
  // Both beds repeat every 20 but start 10 apart: berry at 6, 26, 46 and violet at 16, 36, 56, so
  // the colours alternate.
  layout.line(beds[0], x + 2.3F, 20, 6);
  layout.line(beds[1], x + 2.3F, 20, 16);
  layout.strew({blossomTree(), greenTree(), limeTree(), blossomTree()},
               {.x = {x + 4, lawnEdge}, .spacing = 8, .scale = {1, 1.5F}});
}

}  // namespace trevant::streets::scenery
