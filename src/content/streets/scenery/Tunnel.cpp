/*
 * Builds a road tunnel at street level and the hill that covers it. `arrangeTunnel` fills a
 * `Gallery` with the lining and its fittings and has `finish` bake the lamplight in, then draws
 * the ridge and the stone front into the layout's own shapes, which are not baked. `arch` gives
 * its outline to the lining, the ribs and the portal, so the three stay in line. The accent colour
 * depends on the layout's variant and is passed to both the inside and the mouth.
 */
#include <cmath>

#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Gallery.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float wallX = 6.2F;
// The ridge is flat out to here and then falls evenly to the ground at `hillFoot`; `addMouth` uses
// the same two values, so the front ends where the hill does.
constexpr float hilltopEdge = 14;
constexpr float hillFoot = 44;
constexpr Color asphalt = rgb(0x8A93B4);
constexpr Color tiles = rgb(0xFFEFD2);
constexpr Color masonry = rgb(0xD9B9A0);

// Runs from the foot of the wall to the crown at x 0, where the mirrored half joins. `lineTunnel`
// refers to the points by index.
std::vector<Vec2> arch() { return {{wallX, 0}, {wallX, 6.2F}, {5.7F, 7.9F}, {4.5F, 9.1F}, {2.6F, 9.8F}, {0, 9.95F}}; }

void lineTunnel(Gallery& tunnel, Color band) {
  const std::vector<Vec2> points = arch();
  tunnel.line({{0, 0},
               {{{Common::cLaneWidth / 2, 0}, asphalt},
                {{roadHalfWidth, 0}, shaded(asphalt, 0.95F)},
                {{roadHalfWidth, 0.35F}, white},
                {{wallX, 0.35F}, stone, 1, 2},
                {{wallX, 2.3F}, band, 2, 2},
                {{wallX, 2.8F}, coral},
                {points[1], tiles, 3, 2},
                {points[2], tiles, 2, 2},
                {points[3], tiles, 1, 2},
                {points[4], tiles, 1, 2},
                {points[5], tiles, 1, 2}}},
              tunnel.along);
  MeshBuilder& mesh = tunnel.mesh;
  // Dashes 3.5 long every 8 leave gaps of 4.5. They lie at 0.02, above the asphalt patches at
  // 0.01, so that where the two cross the paint stays on top.
  tunnel.repeat(8, 2.25F, [&](int) {
    mesh.paint(white).mirrored([&] { mesh.sheet({0.16F, 3.5F}, {.at = {Common::cLaneWidth / 2, 0.02F, 0}}); });
  });
  tunnel.repeat(5, 3, [&](int number) {
    // Scatters the patches without random draws. As 5 and 7 have no common factor, seven numbers
    // in a row give seven different places from -3.6 to 3.6: numbers 0, 1, 2 and 3 give -3.6, 2.4,
    // 0 and -2.4.
    const float x = static_cast<float>(number * 5 % 7 - 3) * 1.2F;
    mesh.paint(shaded(asphalt, number % 2 == 0 ? 0.9F : 1.1F)).sheet({0.5F, 0.8F}, {.at = {x, 0.01F, 0}});
  });
  // Ribs stand at multiples of `lampSpacing`, halfway between the lamps, which start at half of
  // it.
  tunnel.repeat(lampSpacing, 0, [&](int) {
    mesh.paint(band);
    tunnel.rib(points, 0.3F, 0, 0.8F);
  });
}

void furnishTunnel(Gallery& tunnel) {
  MeshBuilder& mesh = tunnel.mesh;
  tunnel.onWalls(wallX, lampSpacing, lampSpacing / 2, [&](int) {
    mesh.paint(iron)
        .box({0.3F, 0.2F, 0.9F}, {.at = {0, 6.1F, -0.4F}})
        .cone(0.55F, 0.15F, 0.35F, {.at = {0, 5.95F, -0.8F}}, 6);
    // On a wall, -z points into the tunnel, so the bulb hangs at x 6.2 - 0.8 = 5.4. The `lampAt`
    // given to `finish` is a point close by, and has to follow if the lamps move.
    mesh.glow(1).paint(rgb(0xFFC070), lamplight).sphere(0.42F, {.at = {0, 5.55F, -0.8F}}, 6);
  });
  // A door is 1.9 wide, so at 15 it spans about 14 to 16, clear of the rib at 12 and the lamp at
  // 18. It stands on the walkway at 0.35.
  tunnel.onWalls(wallX, 3 * lampSpacing, 15, [&](int) {
    block(mesh.paint(white), {1.9F, 2.9F, 0.3F}, {0, 0.35F, 0});
    panel(mesh.paint(iron), {1.4F, 2.5F}, {0, 1.6F, -0.17F});
    mesh.glow(1).paint(rgb(0x5BF08A)).box({0.15F, 0.5F, 0.9F}, {.at = {0, 3.7F, -0.5F}});
  });
  tunnel.repeat(sliceLength, 2, [&](int) {
    // Studs 0.16 high with their middle at 0.43 stand right on the walkway at 0.35.
    mesh.glow(1).paint(rgb(0xFFB060)).mirrored([&] { panel(mesh, {0.16F, 0.16F}, {roadHalfWidth + 0.2F, 0.43F, 0}); });
  });
  // Small fans set into the shoulders of the arch, clear of the view from a bus roof.
  tunnel.repeat(5 * lampSpacing, 33, [&](int) {
    // This point is about 0.35 inside the sloping lining, less than the housing's radius of 0.42,
    // so the fan is sunk into the wall and leaves no gap behind it.
    constexpr Vec3 fan{5.0F, 8.1F, 0};
    mesh.mirrored([&] {
      mesh.paint(stone).cylinder(0.42F, 1.5F, {.at = fan, .turn = {90, 0, 0}}, 10);
      mesh.paint(iron).cylinder(0.33F, 1.54F, {.at = fan, .turn = {90, 0, 0}}, 10).paint(stone);
      // Two bars at right angles make four blades. Lengths of 1.5, 1.54 and 1.58 let each part
      // show 0.02 in front of the one around it.
      for (const float roll : {20.0F, 110.0F}) mesh.box({0.62F, 0.12F, 1.58F}, {.at = fan, .turn = {0, 0, roll}});
    });
  });
}

/// Gravel flecks and a worn strip of stones along each edge of the path, which show the speed from a flight.
void addPathGrain(Layout& layout, Span z) {
  constexpr float top = tunnelRoofTop;
  MeshBuilder& mesh = layout.shapes;
  Random& random = layout.random;
  constexpr int flecks = 9;
  for (int fleck = 0; fleck < flecks; ++fleck) {
    // Loose things on the path each have a height of their own, so that they can overlap without
    // flicker: trodden patches at 0.01, flecks at 0.015, creeping grass at 0.018, edge stones at
    // 0.02.
    const Pose at{
        .at = {random.range(-roadHalfWidth + 0.3F, roadHalfWidth - 0.3F), top + 0.015F, random.range(z.from, z.to)},
        .turn = {0, random.range(0.0F, 90.0F), 0}};
    mesh.paint(shaded(rgb(0xEBD0A4), random.chance(0.5F) ? 0.84F : 1.07F)).sheet(Vec2(random.range(0.15F, 0.4F)), at);
  }
  // Grass creeps in from the verge.
  if (random.chance(0.5F)) {
    const float side = random.chance(0.5F) ? -1.0F : 1.0F;
    const Pose at{.at = {side * (roadHalfWidth - 0.5F), top + 0.018F, z.middle()},
                  .turn = {0, random.range(-15, 15), 0}};
    mesh.paint(shaded(lawn, 0.98F)).sheet({random.range(0.4F, 0.7F), random.range(0.8F, 1.6F)}, at);
  }
  for (const float side : bothSides) {
    for (const Span& piece : cutAt(z, 1)) {
      // About a quarter of the stones are missing, and the rest fill 0.8 of their piece, so the
      // strip looks worn.
      if (random.chance(0.25F)) continue;
      const Pose at{.at = {side * (roadHalfWidth - 0.15F), top + 0.02F, piece.middle()}};
      mesh.paint(shaded(stone, random.range(0.9F, 1.05F))).sheet({0.28F, piece.length() * 0.8F}, at);
    }
  }
}

/// A bench now and then beyond the fence, for those who walk the ridge.
void addPathSeats(Layout& layout) {
  constexpr float top = tunnelRoofTop;
  constexpr float seatEvery = 30;
  constexpr float benchX = 6.3F;
  for (float z = layout.stretch.from + seatEvery / 2; z < layout.stretch.to; z += seatEvery) {
    for (const float side : bothSides) {
      layout.put(bench(), {side * benchX, top, z}, facingRoad(side));
      // Keeps a plot from x 5.3 to 7.3 and 3 long, which overlaps the belt from 6 to 7.5 where
      // `addHill` strews bushes; that is why the seats are placed before the strewing.
      layout.reserve(onSide(side, {benchX - 1, benchX + 1}), {z - 1.5F, z + 1.5F});
    }
  }
}

/// A grassy ridge with a footpath along its top, for those who come down from a flight.
void addHill(Layout& layout) {
  MeshBuilder& mesh = layout.shapes;
  constexpr float top = tunnelRoofTop;
  bool mown = false;
  for (const Span& z : cutAt(layout.stretch, sliceLength)) {
    // Draws a strip of the hill for this slice on both sides, running outwards from `from` to
    // `to`. Each call draws a shade of its own, so neighbouring slices differ a little.
    const auto band = [&](Vec2 from, Vec2 to, Color color) {
      mesh.paint(shaded(color, layout.random.range(0.96F, 1.03F)));
      mesh.mirrored([&] { mesh.quad({to, z.to}, {to, z.from}, {from, z.from}, {from, z.to}); });
    };
    // The lawn on the ridge is mown in stripes across it.
    mown = !mown;
    band({0, top}, {Common::cLaneWidth / 2, top}, rgb(0xEBD0A4));
    band({Common::cLaneWidth / 2, top}, {roadHalfWidth, top}, rgb(0xE0C296));
    band({roadHalfWidth, top}, {hilltopEdge, top}, shaded(lawn, mown ? 1.05F : 0.96F));
    band({hilltopEdge, top}, {hillFoot, 0}, shaded(lawn, 0.93F));
    // Grass between the worn tracks of the path, and the odd trodden patch.
    mesh.paint(shaded(lawn, 1.04F)).mirrored([&] {
      mesh.sheet({0.5F, z.length()}, {.at = {Common::cLaneWidth / 2, top + 0.02F, z.middle()}});
    });
    if (layout.random.chance(0.6F)) {
      const Pose patch{.at = {layout.random.range(-4.0F, 4.0F), top + 0.01F, z.middle()}, .turn = {0, 20, 0}};
      mesh.paint(rgb(0xD6B588)).sheet({0.7F, 1.1F}, patch);
    }
    addPathGrain(layout, z);
    for (const float side : bothSides) layout.put(railFence(), {side * 5.2F, top, z.middle()}, facingRoad(side));
  }
  layout.spreadLand(hillFoot, lawn);
  layout.within({4, streetLength}, [&] {
    addPathSeats(layout);
    layout.strew({darkPine(), lightPine(), greenTree()}, {.x = {8, hilltopEdge}, .spacing = 7, .y = top});
    layout.strew({bush(), flowers(), boulders()}, {.x = {6, 7.5F}, .spacing = 8, .scale = {0.6F, 0.9F}, .y = top});
    layout.strew({flowers()}, {.x = {8, hilltopEdge}, .spacing = 5, .scale = {0.6F, 0.9F}, .y = top});
    // The copses stand on the falling side of the hill, so each belt has a fixed height for its
    // range of x, lower further out. A change to the hill's slope must change these too.
    layout.strew({copse()}, {.x = {22, 25}, .spacing = 12, .scale = {1.1F, 1.5F}, .y = 6.2F});
    layout.strew({copse()}, {.x = {36, 39}, .spacing = 14, .scale = {1.2F, 1.7F}, .y = 1.2F});
  });
}

void addMouth(Layout& layout, Color band) {
  MeshBuilder& mesh = layout.shapes;
  // A little below the ridge, so that the upper edge of the front does not lie in the same plane
  // as the grass.
  constexpr float top = tunnelRoofTop - 0.02F;
  addPortal(mesh, arch(), {{0, top}, {hilltopEdge, top}, {hillFoot, 0}}, masonry, white, {});
  mesh.mirrored([&] {
    for (int stoneNumber = 0; stoneNumber < 26; ++stoneNumber) {
      const float x = layout.random.range(10.5F, 30.0F);
      // Rounding down and adding 0.5 puts the stones in rows 1 apart. The upper limit falls with
      // the hillside: at x 30 it is 14 / 3 - 1, about 3.7, so the highest row there is at 3.5.
      const float y = std::floor(layout.random.range(0.0F, std::min(9.5F, (hillFoot - x) / 3 - 1))) + 0.5F;
      panel(mesh.paint(shaded(masonry, 0.86F)), {1.8F, 0.8F}, {x, y, -0.03F});
    }
    // The towers reach from z -0.7 to 1.5, so they stand out from the front, which is at z 0.
    block(mesh.paint(shaded(cream, 0.85F), cream), {2.2F, 12.4F, 2.2F}, {8.2F, 0, 0.4F});
    for (const float y : {2.3F, 8.6F}) block(mesh.paint(band), {2.4F, 0.6F, 2.4F}, {8.2F, y, 0.4F});
    hipRoof(mesh.paint(coral), {3, 3}, {0.2F, 0.2F}, 2.2F, {8.2F, 12.4F, 0.4F});
    mesh.glow(1).paint(lamplight).sphere(0.5F, {.at = {8.2F, 6, -0.9F}}, 7).glow(0);
  });
}

}  // namespace

void arrangeTunnel(Layout& layout) {
  const Color band = layout.variant == 0 ? teal : blue;
  Gallery tunnel(layout);
  lineTunnel(tunnel, band);
  furnishTunnel(tunnel);
  tunnel.finish({.lampAt = {5.2F, 5.4F}, .lamp = {0.85F, 0.62F, 0.25F, 1}, .ambient = rgb(0xA08FA4), .reach = 9.5F}, 0);
  addHill(layout);
  addMouth(layout, band);
}

}  // namespace trevant::streets::scenery
