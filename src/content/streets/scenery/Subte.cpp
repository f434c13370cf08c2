/*
 * Builds an underground station and the street above it. `arrangeSubte` collects the station in a
 * `Gallery`: the lining with its tracks, ribs and columns, then the furnishings, and last
 * `finish`, which bakes the light in and sets the floor at `-undergroundDepth`. The slope, the
 * street and the houses go straight into the layout. `hall` shapes both the lining and the portal,
 * so that the mouth fits the gallery behind it, and `addTracks` serves both the station and the
 * slope.
 */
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

constexpr float wallX = 8.2F;
constexpr float platformY = 1.1F;
constexpr float columnX = 6;
constexpr float laneEdge = Common::cLaneWidth / 2;
/// Between two tracks.
constexpr float gutter = 0.45F;
constexpr Color lineColor = blue;
constexpr Color ballast = rgb(0x8688A2);
constexpr Color tiles = rgb(0xEAF4FF);
/// Between the columns at 0.5 and the posters at 7.
constexpr float signPhase = 3.5F;
// With its radius of 0.75 a sign spans 3.65 to 5.15, inside the tiled course that runs from 2.2 to
// 5.6.
constexpr float signHeight = 4.4F;

// From the foot of the wall up to the crown, whose x must be 0 so that the mirrored halves meet.
// `lineStation` picks these points by index, so a change in their number shifts its courses.
std::vector<Vec2> hall() { return {{wallX, 0}, {wallX, 6.4F}, {7.2F, 8.2F}, {5, 9.3F}, {0, 9.35F}}; }

/// Three tracks, of which only the faces that the runner sees.
void addTracks(MeshBuilder& mesh, Span z) {
  spaced(3, Common::cLaneWidth, [&](float x) {
    for (float at = z.from + 1; at < z.to; at += 2) {
      mesh.paint(rgb(0xA67C62)).sheet({2.1F, 0.6F}, {.at = {x, 0.06F, at}});
      // The sleeper's front edge, half of its 0.6 length before the middle, reaching from the
      // ground to the sheet at 0.06.
      panel(mesh.paint(rgb(0x4A3A3C)), {2.1F, 0.06F}, {x, 0.03F, at - 0.3F});
    }
    for (const float rail : {-0.7F, 0.7F})
      block(mesh.paint(rgb(0xDDE6F5)), {0.13F, 0.15F, z.length()}, {x + rail, 0, z.middle()});
  });
}

void lineStation(Gallery& station) {
  const std::vector<Vec2> points = hall();
  // Each course starts where the last one ended, so their order is the shape. The dark gutter is
  // centred on the lane's edge and shaded by 0.62, just as `addRoadway` does on the slope, so the
  // lines match.
  station.line({{0, 0},
                {{{laneEdge - gutter / 2, 0}, ballast},
                 {{laneEdge + gutter / 2, 0}, shaded(ballast, 0.62F)},
                 {{roadHalfWidth, 0}, ballast},
                 {{roadHalfWidth, platformY - 0.25F}, iron},
                 {{roadHalfWidth, platformY}, white},
                 {{5.25F, platformY}, lemon, 1, 2},
                 {{wallX, platformY}, stone, 2, 2},
                 {{wallX, 2.2F}, lineColor, 1, 2},
                 {{wallX, 5.6F}, tiles, 3, 2},
                 {points[1], lineColor},
                 {points[2], tiles, 2, 2},
                 {points[3], tiles, 1, 2},
                 {points[4], rgb(0x7F8FC4), 2}}},
               station.along);
  addTracks(station.mesh, station.along);
  MeshBuilder& mesh = station.mesh;
  // The courses run along z and leave the platform's end open; this closes it.
  mesh.paint(iron).mirrored([&] {
    panel(mesh, {wallX - roadHalfWidth, platformY}, {(wallX + roadHalfWidth) / 2, platformY / 2, station.along.from});
  });
  // Columns rise from 1.1 to 8.7, while the roof at x 6 is near 8.8. The rib hangs 0.25 below the
  // roof and is as deep as a column, so it hides the gap.
  station.repeat(lampSpacing, 0.5F, [&](int) {
    mesh.paint(lineColor);
    station.rib(points, 0.25F, -0.35F, 0.7F);
    mesh.mirrored([&] {
      block(mesh.paint(tiles), {0.7F, 7.6F, 0.7F}, {columnX, platformY, 0});
      for (const float y : {platformY, 7.4F}) block(mesh.paint(lineColor), {0.9F, 1.1F, 0.9F}, {columnX, y, 0});
    });
  });
}

/// A lit poster: a sun over two peaks, in colours of its own.
void addPoster(MeshBuilder& mesh, int number) {
  const auto colorAt = [&](int offset) {
    return festive.at(static_cast<std::size_t>(number + offset) % festive.size());
  };
  mesh.paint(iron).box({4.4F, 2.8F, 0.3F}, {.at = {0, 3.9F, 0}});
  // The layers step towards the viewer at -z, from the frame's front at -0.15 to the near peak at
  // -0.23, so that no two share a plane and flicker.
  panel(mesh.glow(0.9F).paint(white, colorAt(0)), {4, 2.4F}, {0, 3.9F, -0.17F});
  mesh.paint(white).cylinder(0.5F, 0.02F, {.at = {1, 4.4F, -0.19F}, .turn = {90, 0, 0}}, 8);
  mesh.paint(colorAt(2)).triangle({-0.8F, 4.4F, -0.21F}, {0.6F, 2.7F, -0.21F}, {-2, 2.7F, -0.21F});
  mesh.paint(colorAt(4)).triangle({0.7F, 3.8F, -0.23F}, {2, 2.7F, -0.23F}, {-0.5F, 2.7F, -0.23F});
}

void furnishStation(Gallery& station) {
  MeshBuilder& mesh = station.mesh;
  station.onWalls(wallX, lampSpacing, 7, [&](int number) {
    mesh.paint(coral).box({3, 0.14F, 0.8F}, {.at = {0, platformY + 0.55F, -0.6F}});
    block(mesh.paint(iron), {2.4F, 0.5F, 0.4F}, {0, platformY, -0.5F});
    addPoster(mesh, number);
  });
  // These hang at 6, 18, 30 and so on, where `bake` assumes the lamps to be; it does not look at
  // these boxes.
  station.repeat(lampSpacing, lampSpacing / 2, [&](int) {
    mesh.glow(1).paint(white).mirrored([&] { mesh.box({0.5F, 0.2F, 5}, {.at = {4.2F, 9.15F, 0}}); });
  });
  // Signs hang flat on the walls between a column and a poster, the line's roundel and a clock in turn, so that
  // they stay out of the view from a train roof.
  station.onWalls(wallX, lampSpacing, signPhase, [&](int number) {
    constexpr Vec3 at{0, signHeight, -0.12F};
    const bool clock = number % 2 == 1;
    // Disc, face and symbol share a middle but are 0.2, 0.24 and 0.28 deep, so each stands 0.02 in
    // front of the last.
    mesh.glow(0.9F).paint(clock ? iron : lineColor).cylinder(0.75F, 0.2F, {at, {90, 0, 0}}, 12);
    mesh.paint(white).cylinder(0.56F, 0.24F, {at, {90, 0, 0}}, 12).paint(iron);
    if (clock) {
      mesh.box({0.09F, 0.45F, 0.28F}, {at + Vec3(0, 0.2F, 0)}).box({0.34F, 0.09F, 0.28F}, {at + Vec3(0.14F, 0, 0)});
    } else {
      mesh.extrude({{0, 0.4F}, {0.36F, -0.26F}, {-0.36F, -0.26F}}, 0.28F, {at});
    }
  });
}

}  // namespace

void arrangeSubte(Layout& layout) {
  Gallery station(layout);
  lineStation(station);
  furnishStation(station);
  // The light is reckoned from 7.5, below the drawn lamps at 9.15, so that the ceiling faces it
  // too.
  station.finish({.lampAt = {4.2F, 7.5F}, .lamp = {0.55F, 0.56F, 0.5F, 1}, .ambient = rgb(0x9CA2C8), .reach = 12},
                 -undergroundDepth);
  layCutting(
      layout,
      {.mouth = hall(), .wall = tiles, .trim = rgb(0x8FB8F0), .road = ballast, .railing = blue, .laneLine = gutter});
  onSlope(layout, [&](float length) { addTracks(layout.shapes, {0, length}); });
  layout.spreadLand(cuttingEdge, lawn);
  layout.line(greenTree(), 11.6F, 15, 7);
  for (const float side : bothSides) {
    layout.terrace(townHouses(), side * 14);
    for (const float x : {30.0F, 46.0F}) layout.terrace(backHouses(), side * x, 2);
  }
}

}  // namespace trevant::streets::scenery
