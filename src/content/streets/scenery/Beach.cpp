/*
 * Arranges a beach street: road and sand, then the sea on the left, then huts, palms and other
 * things along both sides. The prop models are built once, on the first call of arrangeBeach, and
 * reused by later streets, while the layout's type, variant and random numbers decide what stands
 * where. On the last beach street the sea ends at headlandZ, a second shore closes it off, and
 * land takes its place. The shore constants tie ground, water and props together, so moving one of
 * them shifts what may stand beside it.
 */
#include <cmath>

#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr Color sand = rgb(0xFBE2A4);
constexpr Color wetSand = rgb(0xE9C384);
constexpr float fenceLine = 5.3F;
/// The sea is on the left. The dry sand ends here, and slopes into it.
constexpr float shore = -7;
constexpr float seaLevel = -0.4F;
/// Where the last street's land begins again.
constexpr float headlandZ = 104;

Model palm() {
  MeshBuilder mesh;
  // The trunk curves: it rises evenly to 7 while its lean grows with the square, 0.475 halfway up
  // and 1.9 at the top.
  const auto spine = [](float along) { return Vec3(1.9F * along * along, 7 * along, 0); };
  constexpr int rings = 6;
  constexpr int fronds = 8;
  for (int ring = 0; ring < rings; ++ring) {
    const float radius = 0.3F - 0.02F * ring;
    mesh.paint(shaded(wood, 0.8F), wood);
    // Each piece runs 0.05 of its length into the next one, so the bent trunk shows no gaps.
    mesh.tube({spine(static_cast<float>(ring) / rings), spine((ring + 1.05F) / rings)}, radius, 5, radius + 0.08F);
  }
  mesh.group({.at = spine(1)}, [&] {
    around(mesh, fronds, [&](int frond) {
      const float lift = frond % 2 == 0 ? 1.15F : 0.55F;
      std::vector<std::vector<Vec3>> rows;
      // Each entry holds the distance from the trunk, the rise and half the width. The last width
      // is zero, which draws the frond to a point.
      for (const Vec3 rib : {Vec3(0, 0, 0.1F), Vec3(1, 0.8F, 0.55F), Vec3(2.2F, 0.8F, 0.55F), Vec3(3.3F, 0, 0)}) {
        // Fronds alternate between raised and hanging. At the tip, 3.3 out, a lift of 1.15 gives a
        // drop of 0.38 and a lift of 0.55 a drop of 1.03.
        const Vec3 middle{rib.x, rib.y * lift - 0.1F * rib.x * rib.x * (1.5F - lift), 0};
        rows.push_back({middle + Vec3(0, -0.45F * rib.z, rib.z), middle + Vec3(0, -0.3F * rib.z, 0),
                        middle + Vec3(0, -0.45F * rib.z, -rib.z), middle});
      }
      mesh.paint(rgb(0x22A050), rgb(0x84E052)).glow(0.25F).surface(rows, true);
    });
    around(mesh.paint(bark), 3, [&](int) { mesh.sphere(0.26F, {.at = {0.36F, -0.3F, 0}}, 4); });
  });
  Model model = modelOf(mesh, noShadow);
  model.bodies = {{{0, 0, -0.3F}, {0, 0, 0.3F}, spine(1)}};
  for (int frond = 0; frond < fronds; ++frond) {
    const Quat turn = fromEuler({0, 360.0F * frond / fronds, 0});
    const auto at = [&](float out, float across) { return spine(1) + turn * Vec3(out, 0, across); };
    model.bodies.push_back({at(0, 0), at(1.7F, 0.45F), at(1.7F, -0.45F), at(3.1F, 0)});
  }
  return model;
}

Model hut(Color color) {
  MeshBuilder mesh;
  block(mesh.paint(wood), {4, 0.4F, 4.6F}, {0, 0, 1.3F});
  block(mesh.paint(color), {3.2F, 2.7F, 3.2F}, {0, 0.4F, 1.6F});
  mesh.extrude({{-1.6F, 0}, {0, 1.2F}, {1.6F, 0}}, 3.2F, {.at = {0, 3.1F, 1.6F}});
  onWalls(mesh.paint(white), {3.2F, 3.2F}, [&](float, bool) {
    spaced(4, 0.8F, [&](float x) { panel(mesh, {0.36F, 2.7F}, {x, 1.75F, -0.04F}); });
  });
  mesh.paint(shaded(color, 0.8F), color);
  // A bent sheet whose inner ridge, 3.15 + 1.15, meets the gable's tip at 4.3. It reaches 0.5 over
  // the front wall and 0.3 over the back.
  mesh.extrude({{-2.1F, -0.1F}, {0, 1.5F}, {2.1F, -0.1F}, {2, -0.35F}, {0, 1.15F}, {-2, -0.35F}}, 4,
               {.at = {0, 3.15F, 1.5F}});
  // The door lies further out than the white strips at -0.04, or they would run across it.
  panel(mesh.paint(iron), {1.1F, 2.1F}, {0, 1.45F, -0.09F});
  mesh.paint(coral).torus(0.34F, 0.12F, {.at = {0, 3.3F, -0.1F}, .turn = {90, 0, 0}}, 8);
  return modelOf(mesh);
}

Model parasol(Color color) {
  MeshBuilder mesh;
  mesh.group({.turn = {0, 0, 9}}, [&] {
    post(mesh.paint(white), 0.05F, 2.9F, {}, 4);
    // The canopy's tip is at 2.2 + 0.7, the top of the post. Both are in the tilted group, while
    // towel and ball lie level outside it.
    stripedLathe(mesh.glow(0.3F), {{0, 0.3F}, {1.5F, 0}, {0.9F, 0.45F}, {0, 0.7F}}, color, white, {0, 2.2F, 0}, 10);
  });
  block(mesh.paint(color), {0.9F, 0.06F, 1.9F}, {0.8F, 0, 0});
  mesh.paint(lemon, white).sphere(0.28F, {.at = {-0.5F, 0.26F, 0.8F}}, 6);
  return modelOf(mesh, 2);
}

Model surfboards() {
  MeshBuilder mesh;
  int board = 0;
  spaced(3, 0.75F, [&](float z) {
    const Pose pose{.at = {0.2F * board, 1.1F, z}, .turn = {z * 12, 0, 5}, .scale = {0.08F, 1.4F, 0.38F}};
    // The increment comes after the pose has used `board`, so the three boards take the paints 0,
    // 2 and 4. The squashed sphere is 2.8 tall around y = 1.1, which sinks its lower end into the
    // sand.
    mesh.paint(white, festive[2 * board++]).sphere(1, pose, 8);
  });
  return modelOf(mesh);
}

Model lifeguardTower() {
  MeshBuilder mesh;
  // The legs start 1 below the ground, since the tower stands beyond the shore, where the sand
  // already falls towards the water.
  around(mesh.paint(white), 4, [&](int) { mesh.tube({{1.3F, -1, 1.3F}, {0.9F, 2.6F, 0.9F}}, 0.12F, 4); });
  block(mesh.paint(wood), {3, 0.2F, 3}, {0, 2.6F, 0});
  block(mesh.paint(teal), {2.2F, 2, 2.2F}, {0, 2.8F, 0});
  block(mesh.paint(deepGlass, paleGlass), {2.3F, 0.8F, 1.6F}, {0, 3.7F, 0});
  block(mesh, {1.6F, 0.8F, 2.3F}, {0, 3.7F, 0});
  hipRoof(mesh.paint(coral), {3.2F, 3.2F}, {}, 1.1F, {0, 4.8F, 0});
  return modelOf(mesh, 2.6F);
}

Model ropeFence() {
  MeshBuilder mesh;
  post(mesh.paint(shaded(wood, 0.85F), wood), 0.14F, 1, {}, 5);
  // The rope ends 2 to each side at a height of 0.55, where it meets the rope of the next post, 4
  // further on.
  mesh.paint(cream).tube({{-2, 0.55F, 0}, {-1, 0.62F, 0}, {0, 0.88F, 0}, {1, 0.62F, 0}, {2, 0.55F, 0}}, 0.05F, 3);
  return modelOf(mesh, noShadow);
}

/// The waves repeat within a street's length, so that the shores of two streets meet.
float waterline(float along) { return 1.1F + 0.5F * std::sin(along * pi / 12) + 0.2F * std::sin(along * pi / 5); }

/// Wet sand and foam along `edge`, which gives the end of the dry sand for each place; the sea lies `seawards`.
void addShore(Layout& layout, Span along, Vec3 seawards, const std::function<Vec3(float)>& edge) {
  std::vector<std::vector<Vec3>> slope;
  std::vector<std::vector<Vec3>> foam;
  // Runs from high to low so that the surfaces face up. This holds for both calls: z falls with
  // the sea on the left, or x rises with the sea to the back.
  for (float at = along.to; at >= along.from; at -= 2) {
    // The waterline's waves are 24 and 10 long and the foam's 6, so they all repeat after 120. The
    // wet edge lies 0.4 to 1.8 out, and 0.06 above the sea so that the water does not cover it.
    const Vec3 wet = edge(at) + seawards * waterline(at) + axis::up * (seaLevel + 0.06F);
    slope.push_back({wet, edge(at)});
    foam.push_back({wet + seawards * (0.7F + 0.3F * std::sin(at * pi / 3)), wet});
  }
  layout.shapes.paint(wetSand, sand).surface(slope, false).paint(white).surface(foam, false);
}

void addSea(Layout& layout) {
  constexpr float shelf = -25;
  const bool last = layout.type == eStreetType::beachLast;
  const Span sea{0, last ? headlandZ : streetLength};
  // Both strips use the same blended colour where they meet at the shelf, so the water darkens
  // without a seam.
  layout.flood({shelf, shore}, sea, seaLevel, blend(shallows, deepWater, 0.75F), shallows);
  layout.flood({-worldEdge, shelf}, sea, seaLevel, deepWater, blend(shallows, deepWater, 0.75F));
  addShore(layout, sea, axis::left, [](float z) { return Vec3(shore, 0, z); });
  for (float z = 16; z < sea.to - 8; z += 30) {
    layout.put(sailingBoat(), {layout.random.range(-26.0F, -13.0F), seaLevel, z}, layout.random.range(-40.0F, 40.0F));
  }
  if (layout.variant == 1 || last) layout.put(lighthouse(), {-17, seaLevel, last ? headlandZ - 3 : 62});
  // The headland's shore runs along x. It starts at x = -6, one unit inside the other shore, so
  // that the corner closes.
  if (last) addShore(layout, {-shore, worldEdge}, axis::back, [](float out) { return Vec3(-out + 1, 0, headlandZ); });
}

}  // namespace

void arrangeBeach(Layout& layout) {
  static const Model tree = palm();
  static const Models huts{hut(teal), hut(berry), hut(blue)};
  static const Models parasols{parasol(coral), parasol(violet)};
  static const Model boards = surfboards();
  static const Model tower = lifeguardTower();
  static const Model fence = ropeFence();

  // Sun-bleached and dusted with sand, so that the seafront does not look like the city's road.
  const Color road = rgb(0xB9A595);
  layRoad(layout, {.surface = road, .litter = {sand, white, coral}});
  layFrayedEnds(layout, road);
  layDrifts(layout, sand);
  layout.line(fence, fenceLine, 4, 2);
  layout.pave({shore, -roadHalfWidth}, sand);
  for (const Span& x : cutAt({roadHalfWidth, worldEdge}, 25)) layout.pave(x, sand);
  addSea(layout);
  if (layout.type == eStreetType::beachLast) {
    // Past the headland no sea was laid, so sand has to fill the left side there.
    layout.within({headlandZ, streetLength}, [&] {
      for (const Span& x : cutAt({-worldEdge, shore}, 25)) layout.pave(x, sand);
      layout.strew({tree, boulders()}, {.x = {11, 60}, .spacing = 8, .side = -1});
    });
  }

  layout.landmark(tower, {-7.6F, 0, 40.0F + 44 * layout.variant});
  // Two rows of four huts.
  for (int i = 0; i < 8; ++i) {
    const int row = i / 4;
    // With variant 0 the rows stand at z = 14 to 32 and 74 to 92; the added 36 makes the gap
    // between them.
    layout.landmark(huts[i % 3], {7.6F, 0, 14 + 6.0F * i + 36 * row + 8 * layout.variant});
  }
  for (float z = 6; z < streetLength; z += 15) {
    // A palm leans along its own +x. Turned by about 180 degrees here, and hardly at all on the
    // right, both sides lean away from the road and keep their crowns off it.
    if (layout.random.chance(0.6F))
      layout.put(tree, {-6.5F, 0, z}, layout.random.range(155.0F, 205.0F), Vec3(layout.random.range(0.9F, 1.15F)));
    layout.put(tree, {6.5F, 0, z + 5}, layout.random.range(-25.0F, 25.0F), Vec3(layout.random.range(0.9F, 1.2F)));
  }
  // Little room is left between the fence at 5.3 and the shore at 7, hence the narrow range and
  // the smaller scale.
  layout.strew(parasols, {.x = {6.4F, 6.9F}, .spacing = 17, .scale = {0.8F, 0.9F}, .side = -1});
  layout.strew({parasols[0], parasols[1], boards}, {.x = {6.8F, 13}, .spacing = 6, .scale = {0.9F, 1.1F}, .side = 1});
  layout.strew({tree, tree, bush()}, {.x = {15, 34}, .spacing = 9, .scale = {1, 1.5F}, .side = 1});
  // Keeps the wide hills 10 away from both ends of the street.
  layout.within({10, streetLength - 10}, [&] {
    layout.strew({hill()}, {.x = {42, 70}, .spacing = 17, .scale = {0.9F, 1.4F}, .side = 1});
  });
}

}  // namespace trevant::streets::scenery
