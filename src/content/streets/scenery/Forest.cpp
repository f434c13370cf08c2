/*
 * Arranges a forest street: an earth road with grass margins, flooded pits, landmarks beside the
 * road and trees reaching out to the mountains. arrangeForest lays the ground first, then dresses
 * each pit, sets the landmarks and strews plants in bands of growing distance. The functions that
 * return a Model each build one shape, which its user keeps in a static variable so that it is
 * built only once. addFracture and addLandmarks write straight into the Layout instead.
 */
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float verge = 5.5F;
constexpr float fractureWaterLevel = -2.5F;
constexpr Color crackColor = rgb(0x5A3A2E);

Model toadstools() {
  MeshBuilder mesh;
  for (const Pose& pose : {Pose{}, Pose{.at = {0.7F, 0, 0.3F}, .turn = {0, 0, -14}, .scale = Vec3(0.6F)}}) {
    mesh.paint(cream).lathe({{0.22F, 0}, {0.14F, 0.65F}}, pose, 5);
    mesh.paint(rgb(0xE85A3C), rgb(0xFF9455)).lathe({{0, 0.6F}, {0.62F, 0.55F}, {0.42F, 0.92F}, {0, 1.05F}}, pose, 7);
  }
  return modelOf(mesh);
}

// The pale core is 0.06 longer than the bark, so it shows 0.03 beyond each end as a cut face.
// cabin paints once per course and then adds several logs, so the caller's paint has to outlive
// the group.
void addLog(MeshBuilder& mesh, float length, const Pose& pose) {
  mesh.cylinder(0.34F, length, pose, 6);
  mesh.group({}, [&] { mesh.paint(rgb(0xF2CF96)).cylinder(0.25F, length + 0.06F, pose, 6); });
}

Model woodpile() {
  MeshBuilder mesh;
  for (int layer = 0; layer < 3; ++layer) {
    spaced(3 - layer, 0.66F, [&](float z) {
      addLog(mesh.paint(bark), 2.6F, {.at = {0, 0.3F + 0.56F * layer, z}, .turn = {0, 0, 90}});
    });
  }
  return modelOf(mesh);
}

Model cabin() {
  MeshBuilder mesh;
  // Courses are 0.58 apart and a log is 0.68 thick, so neighbours overlap by 0.1 and leave no
  // gaps.
  for (int course = 0; course < 6; ++course) {
    const float y = 0.3F + 0.58F * course;
    mesh.paint(shaded(wood, course % 2 == 0 ? 0.85F : 0.95F));
    onWalls(mesh, {5.5F, 5}, [&](float width, bool) {
      addLog(mesh, width + 1, {.at = {0, y, 0}, .turn = {0, 0, 90}});
    });
  }
  mesh.paint(wood).extrude({{-2.7F, 0}, {-2.7F, 3.4F}, {0, 5.6F}, {2.7F, 3.4F}, {2.7F, 0}}, 5, {.at = {0, 0, 2.5F}});
  mesh.paint(rgb(0xC9473F), rgb(0xF0705A));
  // The underside starts at the gable's peak, 5.6, and at x 2.7 it has dropped to 5.6 - 2.7 * 3 /
  // 3.5, about 3.29. That is just below the wall's top at 3.4, so no gap opens along the eaves.
  mesh.extrude({{-3.7F, 2.9F}, {0, 6.1F}, {3.7F, 2.9F}, {3.5F, 2.6F}, {0, 5.6F}, {-3.5F, 2.6F}}, 6.4F,
               {.at = {0, 0, 2.4F}});
  block(mesh.paint(stone), {0.9F, 3, 0.9F}, {1.5F, 3.8F, 3.5F});
  onWalls(mesh, {5.5F, 5}, [&](float, bool front) {
    panel(mesh.paint(white), {1.6F, 1.4F}, {front ? 1.2F : 0, 1.7F, -0.38F});
    // The pane is smaller than the white panel and stands 0.05 in front of it, which leaves a
    // frame and keeps the two surfaces from flickering.
    panel(mesh.paint(lamplight).glow(1), {1.25F, 1.05F}, {front ? 1.2F : 0, 1.7F, -0.43F});
    // Otherwise the next wall's white frame would glow too.
    mesh.glow(0);
  });
  panel(mesh.paint(teal), {1.2F, 2.3F}, {-1.2F, 1.15F, -0.4F});
  return modelOf(mesh);
}

Model camp() {
  MeshBuilder mesh;
  const std::vector<Vec2> tent{{-1.9F, 0}, {0, 2.6F}, {1.9F, 0}};
  mesh.paint(rgb(0xF07A2E), rgb(0xFFAB52)).extrude(tent, 3.6F, {.at = {0, 0, 4}});
  mesh.paint(crackColor).extrude(tent, 3.7F, {.at = {0, 0, 4}, .scale = {0.45F, 0.75F, 1}});
  around(mesh.paint(stone), 7, [&](int) { mesh.sphere(0.24F, {.at = {0.75F, 0.1F, 0}}, 4); });
  mesh.paint(coral, lemon).glow(1).lathe({{0.3F, 0}, {0.45F, 0.35F}, {0, 1.3F}}, {}, 5);
  return modelOf(mesh, noShadow);
}

Model lookout() {
  MeshBuilder mesh;
  around(mesh, 4, [&](int) {
    mesh.paint(bark).tube({{2, 0, 2}, {1.3F, 7, 1.3F}, {1.3F, 10, 1.3F}}, 0.18F, 4);
    // The brace bends where it meets the neighbouring leg: at height 3.8 a leg has leaned in from
    // 2 to 2 - 0.7 * 3.8 / 7 = 1.62.
    mesh.paint(wood).tube({{1.9F, 0.8F, 1.9F}, {-1.6F, 3.8F, 1.6F}, {1.3F, 6.8F, 1.3F}}, 0.11F, 4);
  });
  block(mesh.paint(shaded(wood, 0.85F), wood), {3.6F, 1.3F, 3.6F}, {0, 7, 0});
  hipRoof(mesh.paint(rgb(0xC9473F), rgb(0xF0705A)), {4.6F, 4.6F}, {}, 1.8F, {0, 9.9F, 0});
  // The hut stands so high that its shadow falls far out on the lanes, a dark square with nothing to cast it.
  return modelOf(mesh, noShadow);
}

/// A crooked line that thins out as it leaves `from`.
void addCrack(Layout& layout, Vec2 from, float heading) {
  constexpr int joints = 4;
  std::vector<std::vector<Vec3>> rows;
  for (int joint = 0; joint <= joints; ++joint) {
    // Half the width falls through 0.2, 0.15, 0.1 and 0.05 to 0, which ends the crack in a point.
    // Multiplying it by `heading` below swaps the edges of cracks that run backwards, so that both
    // kinds keep the same winding.
    const float half = 0.2F * (joints - joint) / joints;
    rows.push_back({{from.x + half * heading, 0.045F, from.y}, {from.x - half * heading, 0.045F, from.y}});
    from +=
        Vec2(layout.random.range(0.2F, 0.6F) * (joint % 2 == 0 ? 1 : -1), heading * layout.random.range(0.7F, 1.5F));
  }
  layout.shapes.paint(crackColor).surface(rows, false);
}

void addFracture(Layout& layout, Span pit) {
  addBank(layout, {-worldEdge, worldEdge}, pit.to, pitDepth,
          {rgb(0x5E382A), rgb(0x42261F), rgb(0x5A362A), rgb(0x35201E)});
  layout.flood({-worldEdge, worldEdge}, pit, fractureWaterLevel, deepWater, deepWater);
  for (float x = -3.6F; x < 4; x += 1.8F) {
    addCrack(layout, {x, pit.from}, -1);
    addCrack(layout, {x + 0.4F, pit.to}, 1);
  }
  // Each step multiplies x by 1.3, giving 7.1, 9.2, 12 and so on up to 34.3, so the boulders grow
  // sparser and larger with distance. Their turn also comes from x, which varies it without a
  // random number.
  for (float x = verge + 1.6F; x < 40; x *= 1.3F) {
    for (const float side : bothSides) {
      layout.put(boulders(), {side * x, -0.6F, pit.to}, x * 70, Vec3(0.7F + x / 20));
      layout.put(boulders(), {side * x, -0.3F, pit.from - 0.5F}, x * 40, Vec3(0.5F + x / 24));
    }
  }
}

// Two different sights stand on opposite sides, and the index wraps: variant 0 gets cabin and
// lookout, 1 lookout and camp, 2 camp and cabin. The 20 units of ground before each are reserved
// here, ahead of the strew calls in arrangeForest.
void addLandmarks(Layout& layout) {
  static const Models sights{cabin(), lookout(), camp()};
  static const Model logs = woodpile();
  const float side = bothSides[layout.variant % 2];
  for (int i = 0; i < 2; ++i) {
    const Vec3 at{(i == 0 ? side : -side) * 9.5F, 0, i == 0 ? 28 : 82};
    layout.landmark(sights[(layout.variant + i) % sights.size()], at);
    layout.landmark(logs, at * Vec3(0.85F, 0, 1) + Vec3(0, 0, -7));
    layout.reserve(onSide(at.x, {8, 13}), {at.z - 20, at.z});
  }
}

}  // namespace

void arrangeForest(Layout& layout) {
  static const Model mushrooms = toadstools();
  const bool dry = layout.plan.fractured;
  const Color grass = dry ? rgb(0xA9BE52) : rgb(0x69BE4C);
  const Color earth = dry ? rgb(0xC08C68) : rgb(0xAE8564);
  layRoad(layout, {Paving::earth, earth, blend(grass, bark, 0.18F), {rgb(0xE8733A), leaf}});
  layFrayedEnds(layout, earth, Fray::both);
  layDrifts(layout, shaded(grass, 1.1F));
  for (const float side : bothSides) layout.pave(onSide(side, {roadHalfWidth, verge}), shaded(grass, 1.1F));
  layout.spreadLand(verge, grass);
  for (const Span& pit : layout.plan.pits) addFracture(layout, pit);
  addLandmarks(layout);
  layout.line(railFence(), verge, 4, 2);

  layout.strew({grassTuft()}, {.x = {4.95F, 5.4F}, .spacing = 3, .scale = {0.6F, 1}});
  layout.strew({bush(), flowers(), mushrooms, boulders(), bush()},
               {.x = {6.4F, 7.8F}, .spacing = 3.6F, .scale = {0.7F, 1.1F}});
  const Model& broadleaf = dry || layout.variant == 1 ? autumnTree() : limeTree();
  // A dry forest gives two of the four slots to the broadleaf tree, any other just one, with pines
  // in the rest.
  layout.strew({darkPine(), lightPine(), dry ? broadleaf : darkPine(), broadleaf},
               {.x = {7.4F, 17}, .spacing = 5.4F, .scale = {0.85F, 1.35F}});
  layout.strew({darkPine(), lightPine()}, {.x = {18, 42}, .spacing = 8, .scale = {1.3F, 1.9F}});
  layout.within({14, streetLength - 14}, [&] {
    layout.strew({mountain()}, {.x = {46, 60}, .spacing = 24, .scale = {1, 1.4F}});
  });
}

}  // namespace trevant::streets::scenery
