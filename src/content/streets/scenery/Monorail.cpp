/*
 * Arranges a city street that runs beneath a monorail. arrangeMonorail lays road and pavements,
 * then has addRails draw the track and its supporting frames, and last adds houses, skyline and
 * street furniture. The first and last street types differ from the middle one in two ways: the
 * track stops short at the outer end, and a station stands on each side there. frameSpacing ties
 * it together, since the frames, the track's ends and the furniture are all placed by it.
 */
#include "content/streets/obstacles/ObstacleModels.h"
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Houses.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"
#include "content/streets/scenery/kit/Towers.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float houseFronts = 10;
constexpr float legX = 5.9F;
constexpr float railDepth = 0.7F;
constexpr float frameSpacing = 20;
constexpr Color frameColor = rgb(0x7B6CE0);

/// The steel frame that carries both rails across the road.
Model frame() {
  constexpr float beamY = monorailHeight + railDepth;
  MeshBuilder mesh;
  // Only one half is described. The beam's outline closes along x 0, where its mirror image joins
  // it without a seam.
  mesh.mirrored([&] {
    block(mesh.paint(stone), {1.3F, 1, 1.5F}, {legX, 0, 0});
    mesh.paint(shaded(frameColor, 0.85F), frameColor);
    mesh.extrude({{legX - 0.35F, 1},
                  {legX + 0.35F, 1},
                  {legX + 0.35F, beamY - 0.9F},
                  {legX - 1.1F, beamY + 0.5F},
                  {0, beamY + 0.5F},
                  {0, beamY},
                  {legX - 1.5F, beamY},
                  {legX - 0.35F, beamY - 1.2F}},
                 0.7F);
    mesh.glow(1).paint(rgb(0x8FF5E8)).box({0.18F, 3.4F, 0.74F}, {.at = {legX, 4, 0}}).glow(0);
  });
  return modelOf(mesh, noShadow);
}

/// A raised platform under a barrel roof, with a lift tower; it faces the road.
Model station() {
  MeshBuilder mesh;
  block(mesh.paint(cream), {18, 0.5F, 3.4F}, {0, 3.6F, 0});
  block(mesh.paint(berry), {18.2F, 0.25F, 3.6F}, {0, 3.4F, 0});
  spaced(4, 5.4F, [&](float x) { post(mesh.paint(frameColor), 0.25F, 7.6F, {x, 0, 0.9F}); });
  // Six drums, each 3 long, cover the platform's length of 18, in berry and white by turns. The 90
  // degree turn lays a drum on its side, which makes its own x axis vertical, so the scale of 0.4
  // flattens the roof from a radius of 2 to a rise of 0.8.
  spaced(6, 3, [&, number = 0](float x) mutable {
    mesh.paint(++number % 2 == 0 ? white : berry).cylinder(2, 3, {{x, 7.6F, 0.2F}, {0, 0, 90}, {0.4F, 1, 1}}, 10);
  });
  block(mesh.paint(deepGlass, paleGlass), {2.6F, 9.5F, 2.6F}, {10.3F, 0, 0.3F});
  hipRoof(mesh.paint(berry), {3.2F, 3.2F}, {1, 1}, 1, {10.3F, 9.5F, 0.3F});
  return modelOf(mesh);
}

/// Both rails are girders in the frames' steel, tied together like a ladder, so that they read as one track overhead
/// and not as two loose strands that droop into the distance.
void addRails(Layout& layout, Span z) {
  static const Model carrier = frame();
  constexpr float tieEvery = 5;
  MeshBuilder& mesh = layout.shapes;
  constexpr float x = Common::cLaneWidth;
  mesh.mirrored([&] {
    block(mesh.paint(shaded(frameColor, 0.8F), frameColor), {0.4F, railDepth, z.length()},
          {x, monorailHeight, z.middle()});
    block(mesh.paint(white), {0.22F, 0.06F, z.length()}, {x, monorailHeight + railDepth, z.middle()});
  });
  for (const Span& tie : cutAt(z, tieEvery)) {
    // A tie runs from the middle of one rail to the middle of the other, so its ends are hidden
    // inside the girders.
    block(mesh.paint(shaded(frameColor, 0.9F)), {2 * x, 0.14F, 0.22F}, {0, monorailHeight + 0.2F, tie.middle()});
  }
  for (float at = frameSpacing / 2; at < streetLength; at += frameSpacing) layout.put(carrier, {0, 0, at});
}

}  // namespace

void arrangeMonorail(Layout& layout) {
  static const Model stop = station();
  const bool first = layout.type == eStreetType::subwayStreetFirst;
  const bool last = layout.type == eStreetType::subwayStreetLast;
  const Color road = rgb(0x6E6A96);
  layRoad(layout, {.surface = road});
  layFrayedEnds(layout, road);
  layPavements(layout, houseFronts, rgb(0xCFEFE6));
  layout.spreadLand(houseFronts, lawn);
  // On the first street the track begins at 20 / 2 - 2 = 8, overhanging the first frame at 10 by 2
  // units. The last street does the same at its far end.
  addRails(layout, {first ? frameSpacing / 2 - 2 : 0, last ? streetLength - frameSpacing / 2 + 2 : streetLength});
  for (const float side : bothSides) {
    if (first || last) layout.landmark(stop, {side * 8, 0, first ? 20 : streetLength - 20});
    layout.terrace(layout.variant == 1 && side < 0 ? officeTowers() : townHouses(), side * houseFronts);
    for (const float x : {26.0F, 44.0F}) layout.terrace(skyline(), side * x, 3);
  }
  // The three rows share the frames' spacing but start at 0.5, 5 and 15, so trees, planters,
  // frames and benches keep taking turns without standing in one another's place.
  layout.line(blossomTree(), 7.4F, frameSpacing, 0.5F);
  layout.line(planter(), 6, frameSpacing, 5);
  layout.line(bench(), 6.4F, frameSpacing, 15);
}

}  // namespace trevant::streets::scenery
