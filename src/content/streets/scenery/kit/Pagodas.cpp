/*
 * Assembles tea houses, a pagoda, gates, lanterns and a walkway house from a few shared parts:
 * storeys, swept roofs, pillars and signboards. The builders stack storeys by `storeyHeight` and
 * put each roof slightly below the top of its walls, so that no gap shows. Most results are built
 * once, on first use, and shared by reference; `walkwayHouse` builds a new mesh for each call
 * because its size varies. The parts work in local coordinates inside `group`, which moves them
 * into place.
 */
#include "content/streets/scenery/kit/Pagodas.h"

#include "content/streets/scenery/kit/Palette.h"
#include "engine/core/Random.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr Color lacquer = rgb(0xDE3B35);
constexpr Color darkWood = rgb(0x6B3034);
constexpr Color jade = rgb(0x27A58C);
constexpr Color slate = rgb(0x4A64A0);
constexpr Color clay = rgb(0xE8853D);
constexpr Color brass = rgb(0xF5C77E);
constexpr Color paper = rgb(0xFFD9A0);
// The depth of the tea houses' ground floor and of the houses under `tiledRoofs`; their roofs are
// centred on half of it.
constexpr float depth = 7;
constexpr float storeyHeight = 3.5F;

/// A board with a few brush strokes on both faces.
void addSignboard(MeshBuilder& mesh, Color color, int signs, const Pose& pose) {
  // The board is `signs` high plus a margin of 0.1 at both ends. Its faces lie at 0.07 from the
  // middle and the strokes at 0.11, so the strokes stand clear of the wood. Two turns around y put
  // the same signs on both faces.
  mesh.group(pose, [&] {
    mesh.paint(color).glow(0.5F).box({1, signs + 0.2F, 0.14F}).paint(cream);
    around(mesh, 2, [&](int) {
      int sign = 0;
      spaced(signs, 1, [&](float y) {
        // Odd and even signs lean to opposite sides, so that neighbours differ. The count starts
        // again for each face.
        const float shift = ++sign % 2 == 0 ? 0.14F : -0.1F;
        panel(mesh, {0.62F, 0.11F}, {0, y + 0.18F, -0.11F});
        panel(mesh, {0.11F, 0.68F}, {shift, y, -0.11F});
        panel(mesh, {0.36F, 0.11F}, {-shift, y - 0.2F, -0.11F});
      });
    });
  });
}

// `frontFoot` is the middle of the front wall's foot, and the box extends from there towards +z.
// The back gets no windows, since `onWalls` leaves it out, and the two posts stand at the front
// corners.
void addStorey(MeshBuilder& mesh, Vec2 footprint, Color wall, Vec3 frontFoot) {
  mesh.group({.at = frontFoot}, [&] {
    block(mesh.paint(wall, shaded(wall, 0.85F)), {footprint.x, storeyHeight, footprint.y}, {0, 0, footprint.y / 2});
    mesh.paint(lacquer).mirrored([&] { post(mesh, 0.26F, storeyHeight, {footprint.x / 2, 0, 0}); });
    onWalls(mesh, footprint, [&](float width, bool) {
      // The count is rounded down and the windows always fit: n of them take 2.2n - 0.5, while the
      // wall is at least 2.3n wide. A wall of 7 gets three, which take 6.1; below 2.3 it stays
      // bare.
      spaced(static_cast<int>(width / 2.3F), 2.2F, [&](float x) {
        // Frame, pane and bars lie at 0.05, 0.1 and 0.14 in front of the wall, so that each covers
        // the one behind without sharing its plane. The glow goes back to 0 for the bars, which
        // leaves the pane as the lit part.
        panel(mesh.paint(darkWood), {1.7F, 1.6F}, {x, 1.9F, -0.05F});
        panel(mesh.paint(rgb(0xFFB45E), paper).glow(1), {1.4F, 1.3F}, {x, 1.9F, -0.1F});
        panel(mesh.paint(darkWood).glow(0), {1.4F, 0.09F}, {x, 1.9F, -0.14F});
        spaced(2, 0.5F, [&](float bar) { panel(mesh, {0.09F, 1.3F}, {x + bar, 1.9F, -0.14F}); });
      });
    });
  });
}

Model teaHouse(float width, int storeys, Color wall, Color tiles, Color sign) {
  MeshBuilder mesh;
  for (int storey = 0; storey < storeys; ++storey) {
    // Each storey is 0.7 smaller than the one below, and its front moves back by half of that,
    // 0.35. All storeys thus keep their middle at `depth` / 2, where the roofs are centred too.
    const Vec2 footprint = Vec2(width, depth) - 0.7F * storey;
    const bool top = storey == storeys - 1;
    addStorey(mesh, footprint, wall, {0, storeyHeight * storey, 0.35F * storey});
    // A lower roof ends at `footprint` - 0.7, which is exactly the next storey's footprint, so it
    // closes against those walls. The top roof narrows to a ridge line, half as long as the house
    // is wide.
    addSweptRoof(mesh, footprint + 2.4F, top ? Vec2(0.5F * footprint.x, 0) : footprint - 0.7F, top ? 2.6F : 0.9F, tiles,
                 {0, storeyHeight * (storey + 1) - 0.1F, depth / 2});
  }
  mesh.mirrored([&] { addLantern(mesh, {width / 2 + 0.6F, storeyHeight, -0.9F}, 0.9F); });
  // The sign juts out from the second storey at right angles to the front. A house with one storey
  // has no wall there, so its `sign` colour has no effect.
  if (storeys > 1) addSignboard(mesh, sign, 2, {.at = {0, storeyHeight + 1.9F, -1}, .turn = {0, 90, 0}});
  return modelOf(mesh);
}

void addPillars(MeshBuilder& mesh, float x, float radius, float height) {
  mesh.mirrored([&] {
    post(mesh.paint(shaded(lacquer, 0.8F), lacquer), radius, height, {x, 0, 0}, 8);
    post(mesh.paint(stone), radius + 0.2F, 1.1F, {x, 0, 0}, 8);
  });
}

/// Boards in lanes, with a red edge and small lamps along it.
void addWalkway(MeshBuilder& mesh, Vec3 size) {
  constexpr float laneWidth = 3.1F;
  constexpr Color boards = rgb(0xD9A98A);
  // Both counts are rounded down and then divide the size, so `size` must be at least 3.1 wide and
  // 1 long. A width of 10 gives 3 lanes, 3.33 apart, with boards 3 wide.
  const int lanes = static_cast<int>(size.x / laneWidth);
  const int rows = static_cast<int>(size.z);
  Random grain;
  // This dark sheet lies just under the boards and shows through the gaps between them as joints.
  mesh.paint(darkWood).sheet({size.x, size.z}, {.at = {0, size.y - 0.03F, 0}});
  spaced(lanes, size.x / lanes, [&](float x) {
    spaced(rows, size.z / rows, [&](float z) {
      mesh.paint(shaded(boards, grain.range(0.86F, 1.04F))).sheet({laneWidth - 0.1F, 0.95F}, {.at = {x, size.y, z}});
    });
  });
  mesh.mirrored([&] {
    block(mesh.paint(lacquer), {0.22F, 0.34F, size.z}, {size.x / 2, size.y - 0.2F, 0});
    // Whole division: 23 rows give 4 lamps, at -7.5, -2.5, 2.5 and 7.5.
    spaced(rows / 5, 5, [&](float z) {
      block(mesh.glow(0).paint(darkWood), {0.12F, 0.9F, 0.12F}, {size.x / 2 + 0.1F, size.y - 0.3F, z});
      block(mesh.glow(1).paint(rgb(0xFF9A3C), lemon), Vec3(0.36F), {size.x / 2 + 0.1F, size.y + 0.5F, z});
    });
  });
  // The beams at the ends rise 0.04 above the boards, the edges along the sides 0.14.
  for (const float end : {-0.5F, 0.5F})
    block(mesh.paint(lacquer), {size.x, 0.3F, 0.3F}, {0, size.y - 0.26F, end * size.z});
}

}  // namespace

// Draws one slope facing -z and repeats it for four turns around y. `eaves` and `ridge` are full
// sizes, and `foot` is the middle of the roof at the height of the eaves.
void addSweptRoof(MeshBuilder& mesh, Vec2 eaves, Vec2 ridge, float height, Color color, Vec3 foot) {
  const auto slope = [&](Vec2 outer, Vec2 inner) {
    // `across` runs from -1 to 1 along the slope, `down` from 0 at the ridge to 1 at the eaves.
    // The product of the two falling factors makes the sag: halfway down a roof of 2.6 the height
    // is 0.94 instead of 1.3. The fourth power keeps the curl near the corners: 0.7 at the corner
    // itself, but 0.04 halfway to it.
    const auto point = [&](float across, float down) {
      const Vec2 half = glm::mix(inner, outer, down) * 0.5F;
      const float curl = 0.7F * down * down * across * across * across * across;
      return Vec3(across * half.x, height * (1 - down) * (1 - 0.55F * down) + curl, -half.y);
    };
    // Always odd, so the first and last ribs share a shade and the slope looks symmetrical. Eaves
    // of 9.4 give 5 * 2 + 1 = 11 ribs.
    const int ribs = static_cast<int>(outer.x / 1.7F) * 2 + 1;
    for (int rib = 0; rib < ribs; ++rib) {
      const float left = 2.0F * rib / ribs - 1;
      const float right = 2.0F * (rib + 1) / ribs - 1;
      const auto row = [&](float down) { return std::vector{point(left, down), point(right, down)}; };
      const Vec3 fascia{0, -0.25F, 0};
      mesh.paint(shaded(color, rib % 2 == 0 ? 1.08F : 0.88F)).surface({row(0), row(0.55F), row(1)}, false);
      mesh.paint(brass).quad(point(left, 1), point(right, 1), point(right, 1) + fascia, point(left, 1) + fascia);
    }
    // The underside runs from the eaves to a point below the roof's middle, where the four turns
    // meet. It starts 0.2 under the edge, so the fascia of 0.25 hides its rim.
    mesh.paint(darkWood).surface(
        {{point(-1, 1), point(-0.6F, 1), point(0.6F, 1), point(1, 1)}, std::vector(4, Vec3(0, -0.2F, 0))}, false,
        {.at = {0, -0.2F, 0}});
  };
  mesh.group({.at = foot}, [&] {
    around(mesh, 4, [&](int turn) {
      // On odd turns the slope belongs to a side of the house, so width and depth change places.
      turn % 2 == 0 ? slope(eaves, ridge) : slope({eaves.y, eaves.x}, {ridge.y, ridge.x});
    });
    // A beam fits where the top is a line. A roof that ends in a point or in a flat rectangle gets
    // none.
    if (ridge.y == 0 && ridge.x > 0) block(mesh.paint(brass), {ridge.x + 0.5F, 0.35F, 0.35F}, {0, height - 0.1F, 0});
  });
}

// Everything hangs below `hook` and scales with `size`: the tassel ends 1.5 * `size` under it, so
// 1.6 needs 2.4 of room.
void addLantern(MeshBuilder& mesh, Vec3 hook, float size, Color color) {
  mesh.group({.at = hook, .scale = Vec3(size)}, [&] {
    mesh.paint(color, blend(color, lemon, 0.4F)).glow(0.9F);
    mesh.lathe({{0.2F, -1}, {0.52F, -0.78F}, {0.52F, -0.42F}, {0.2F, -0.2F}}, {}, 7);
    mesh.paint(brass).lathe({{0.24F, -0.22F}, {0, 0}}, {}, 4).lathe({{0, -1.5F}, {0.2F, -0.98F}}, {}, 4);
  });
}

const Models& teaHouses() {
  static const Models models{teaHouse(7, 2, cream, jade, lacquer), teaHouse(8, 1, rgb(0xF0705A), slate, jade),
                             teaHouse(6, 3, rgb(0xFFE0B0), clay, jade), teaHouse(7.5F, 2, rgb(0xE2574A), slate, violet),
                             teaHouse(7, 2, rgb(0xBFE8D5), rgb(0xC9454A), blue)};
  return models;
}

const Model& tiledRoofs() {
  static const Model model = [] {
    MeshBuilder mesh;
    int house = 0;
    spaced(3, 11, [&](float x) {
      // The colour must be read before the next line raises `house`. The heights then come out as
      // 7.5, 9.5 and 5.5.
      const Color tiles = std::array{jade, clay, slate}[house];
      const float height = 5.5F + 2 * (++house % 3);
      block(mesh.paint(lacquer, cream), {8, height, depth}, {x, 0, depth / 2});
      hipRoof(mesh.paint(shaded(tiles, 0.85F), tiles), {10.5F, 9.5F}, {6.5F, 4}, 1, {x, height, depth / 2});
      // Starts from the rectangle where the lower roof ends and climbs more steeply, which gives
      // the sag of a swept roof with far fewer triangles.
      hipRoof(mesh.paint(tiles, shaded(tiles, 1.15F)), {6.5F, 4}, {5.5F, 0}, 1.8F, {x, height + 1, depth / 2});
      block(mesh.paint(brass), {6, 0.3F, 0.3F}, {x, height + 2.7F, depth / 2});
      block(mesh.paint(paper), {8.1F, 1.2F, depth - 2}, {x, height - 2.2F, depth / 2});
    });
    return modelOf(mesh, noShadow);
  }();
  return model;
}

const Model& pagoda() {
  static const Model model = [] {
    constexpr int storeys = 5;
    MeshBuilder mesh;
    for (int storey = 0; storey < storeys; ++storey) {
      // The square storeys run from 6.6 down to 3. Unlike the tea houses, the pagoda is centred on
      // the origin, so each front lies half a footprint before it.
      const Vec2 footprint(6.6F - 0.9F * storey);
      const bool top = storey == storeys - 1;
      addStorey(mesh, footprint, lacquer, {0, storeyHeight * storey, -footprint.y / 2});
      addSweptRoof(mesh, footprint + 3.0F, top ? Vec2(0) : footprint - 0.9F, top ? 2.4F : 1, jade,
                   {0, storeyHeight * (storey + 1) - 0.1F, 0});
    }
    // The spire starts at 19.5, a little inside the roof's tip at 19.8.
    mesh.paint(brass).lathe({{0.15F, 0}, {0.5F, 0.6F}, {0.12F, 1.1F}, {0, 3}},
                            {.at = {0, storeyHeight * storeys + 2, 0}}, 6);
    return modelOf(mesh);
  }();
  return model;
}

const Model& lanternPost() {
  static const Model model = [] {
    MeshBuilder mesh;
    post(mesh.paint(darkWood), 0.11F, 4.6F, {}, 5);
    block(mesh, {0.12F, 0.14F, 1.1F}, {0, 4.3F, -0.3F});
    // The second hook sits just under the body of the first lantern, whose lowest ring is at 4.3 -
    // 0.75 = 3.55.
    for (const float y : {4.3F, 3.5F}) addLantern(mesh, {0, y, -0.65F}, 0.75F);
    return modelOf(mesh, noShadow);
  }();
  return model;
}

const Model& lanternString() {
  static const Model model = [] {
    constexpr Vec3 left{-7, 13.2F, 0};
    constexpr Vec3 right{7, 13.2F, 0};
    MeshBuilder mesh;
    mesh.paint(darkWood).mirrored([&] { post(mesh, 0.13F, 13.5F, {7, 0, 0}, 5); });
    rope(mesh, left, right, 1, 0.04F);
    // The lanterns use the same ends and sag as the rope, so they must change together. Seven hang
    // at the inner eighths, with none at the posts.
    for (int i = 1; i < 8; ++i) addLantern(mesh, hanging(left, right, 1, i / 8.0F), 1, i % 2 == 0 ? clay : lacquer);
    return modelOf(mesh, noShadow);
  }();
  return model;
}

const Model& grandGate() {
  static const Model model = [] {
    MeshBuilder mesh;
    addPillars(mesh, 5.9F, 0.6F, 12);
    addPillars(mesh, 9.4F, 0.45F, 8);
    block(mesh.paint(lacquer), {13.6F, 1.3F, 0.8F}, {0, 10.7F, 0});
    spaced(6, 1.9F, [&](float x) { panel(mesh.paint(teal), {1.4F, 0.7F}, {x, 11.3F, -0.45F}); });
    // Turned by 90 degrees, the upright board lies across the beam. At z -0.6 it clears the teal
    // panels at -0.45 and covers the middle ones.
    addSignboard(mesh, iron, 3, {.at = {0, 11.2F, -0.6F}, .turn = {0, 0, 90}, .scale = Vec3(1.15F)});
    addSweptRoof(mesh, {16, 3.4F}, {12, 0}, 1.3F, jade, {0, 12.1F, 0});
    mesh.mirrored([&] {
      block(mesh.paint(lacquer), {4, 0.8F, 0.6F}, {7.9F, 7.2F, 0});
      addSweptRoof(mesh, {5.6F, 3}, {3, 0}, 1.2F, jade, {8.2F, 8.1F, 0});
      addLantern(mesh, {7.6F, 7.2F, 0}, 1.6F);
    });
    return modelOf(mesh, noShadow);
  }();
  return model;
}

const Model& arcadeGate() {
  static const Model model = [] {
    MeshBuilder mesh;
    addPillars(mesh, 5.7F, 0.42F, 12);
    block(mesh.paint(lacquer), {13, 0.7F, 0.6F}, {0, 11, 0});
    addSweptRoof(mesh, {14, 2}, {12, 0}, 0.8F, clay, {0, 12, 0});
    mesh.mirrored([&] {
      // The brackets start at 5.4, inside the pillars, whose inner faces are at 5.7 - 0.42 = 5.28.
      mesh.paint(jade).extrude({{5.4F, 11}, {5.4F, 9.2F}, {4.9F, 10.4F}, {3.4F, 11}}, 0.3F);
      for (const float y : {8.6F, 7.4F, 6.2F}) addLantern(mesh, {5.4F, y, -0.8F}, 1);
    });
    return modelOf(mesh, noShadow);
  }();
  return model;
}

MeshPtr walkwayHouse(Vec3 size) {
  constexpr float roofHeight = 1.5F;
  const Vec2 top(size.x, size.z);
  const Vec2 footprint = top - 0.5F;
  // Heights are measured down from the walkway at `size.y`; the roof ends 0.15 below it, under the
  // boards. With `size.y` 12 the eaves are at 10.35, the storeys stand at 6.85 and 3.35, and the
  // plain base fills the rest. The house therefore has to be taller than 8.65.
  const float eaves = size.y - roofHeight - 0.15F;
  MeshBuilder mesh;
  block(mesh.paint(shaded(slate, 0.7F), blend(slate, stone, 0.5F)),
        {footprint.x, eaves - 2 * storeyHeight, footprint.y}, {});
  for (const float storey : {1.0F, 2.0F}) {
    addStorey(mesh, footprint, storey == 1 ? cream : lacquer, {0, eaves - storey * storeyHeight, -footprint.y / 2});
  }
  addSweptRoof(mesh, top + 2.6F, top, roofHeight, jade, {0, eaves, 0});
  addWalkway(mesh, size);
  mesh.mirrored([&] {
    for (const float end : {-0.5F, 0.5F}) addLantern(mesh, {size.x / 2 + 1.1F, eaves + 0.3F, end * (size.z + 2.4F)}, 1);
  });
  return mesh.slice().build();
}

}  // namespace trevant::streets::scenery
