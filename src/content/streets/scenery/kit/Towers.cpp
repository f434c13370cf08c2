/*
 * Builds the downtown models from simple solids and hands each out as a shared constant, made on
 * the first call and kept from then on. One table of towers feeds both the office towers, which
 * stack podium, glass shaft, crown and sign, and the plainer skyline. Buildings reach back from z
 * 0 to positive z, so a slightly negative z puts a panel in front of its wall. Paint and glow stay
 * set on the builder until changed, so the order of the pieces matters.
 */
#include "content/streets/scenery/kit/Towers.h"

#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float depth = 11;
constexpr float podiumHeight = 4.4F;
constexpr float storeyHeight = 2.4F;
constexpr Color metal = rgb(0x8794B5);

enum class Crown { spire, tank, slant };

struct Tower {
  float width;
  int storeys;
  /// How far the shaft stands back from the podium's front.
  float setBack;
  Crown crown;
  Color frame;
  Color glass;
  Color accent;
};

constexpr std::array<Tower, 6> towers{{
    {11, 8, 2.5F, Crown::spire, rgb(0xF2F5FF), rgb(0x2F8FF0), berry},
    {10, 3, 0.3F, Crown::tank, rgb(0xE9896A), rgb(0x4D9BE0), teal},
    {12, 6, 4, Crown::slant, rgb(0x3B5AA0), rgb(0x2FD0D0), coral},
    {9, 5, 1, Crown::tank, rgb(0xFFE3B3), rgb(0x4F86E0), violet},
    {11, 10, 3.5F, Crown::spire, rgb(0xB9A8F0), rgb(0x5E6CF0), lemon},
    {12, 1, 3, Crown::slant, rgb(0xFFFFFF), rgb(0x35B8F0), blue},
}};

/// A shaft of glass that mirrors more sky the higher it gets, behind a grid of floors and mullions.
void addShaft(MeshBuilder& mesh, const Tower& tower, Vec2 footprint, int storeys, Vec3 frontFoot) {
  const float height = storeyHeight * storeys;
  mesh.group({.at = frontFoot}, [&] {
    mesh.paint(shaded(tower.glass, 0.85F), blend(tower.glass, paleGlass, 0.6F)).glow(0.35F);
    block(mesh, {footprint.x, height, footprint.y}, {0, 0, footprint.y / 2});
    block(mesh.paint(tower.frame).glow(0), {footprint.x + 0.5F, 0.6F, footprint.y + 0.5F},
          {0, height, footprint.y / 2});
    onWalls(mesh, footprint, [&](float width, bool) {
      for (int storey = 0; storey < storeys; ++storey)
        panel(mesh, {width, 0.6F}, {0, storeyHeight * storey + 0.3F, -0.1F});
      // Four bars centred on the wall, the outer two at its corners: a wall 9.4 wide has them at
      // -4.5, -1.5, 1.5 and 4.5.
      spaced(4, (width - 0.4F) / 3, [&](float x) { panel(mesh, {0.45F, height}, {x, height / 2, -0.1F}); });
    });
  });
}

void addCrown(MeshBuilder& mesh, const Tower& tower, Vec2 footprint) {
  switch (tower.crown) {
    case Crown::spire:
      // One storey of 2.4 and its lid of 0.6 make 3, where the roof starts; that is 2.5 high, so
      // the mast stands at 5.5. A shaft is placed by its front, hence the shift by half its depth.
      addShaft(mesh, tower, footprint * 0.6F, 1, {0, 0, -0.3F * footprint.y});
      hipRoof(mesh.paint(tower.frame), footprint * 0.5F, Vec2(0.4F), 2.5F, {0, 3, 0});
      post(mesh.paint(white), 0.12F, 4, {0, 5.5F, 0}, 4);
      break;
    case Crown::tank:
      block(mesh.paint(metal), {2.6F, 1.2F, 2}, {-2, 0, 1});
      mesh.paint(wood).lathe({{0.6F, 0}, {1.3F, 0.8F}, {1.3F, 3}}, {.at = {1.8F, 0, -1}}, 8);
      mesh.paint(iron).lathe({{0, 3}, {1.5F, 3}, {0, 4}}, {.at = {1.8F, 0, -1}}, 8);
      break;
    case Crown::slant:
      // Only the profile's width is scaled, so the wedge covers 0.9 of the roof both ways and
      // stays 3 high on a tower of any width.
      mesh.paint(tower.glass, paleGlass)
          .extrude({{-0.45F, 0}, {0.45F, 3}, {0.45F, 0}}, 0.9F * footprint.y, {.scale = {footprint.x, 1, 1}});
      break;
  }
}

/// A poster of plain shapes that shows on both faces, set across the street's direction.
void addBillboard(MeshBuilder& mesh, Color color, Vec3 foot) {
  mesh.group({.at = foot, .turn = {0, 90, 0}}, [&] {
    block(mesh.paint(iron), {0.3F, 1, 0.3F}, {});
    block(mesh.paint(white), {3.6F, 2.6F, 0.3F}, {0, 0.9F, 0});
    // Each layer lies 0.05 in front of the last, at 0.2, 0.25 and 0.3 from the middle, with the
    // board's own face at 0.15. Layers in one plane would flicker.
    around(mesh.glow(0.9F), 2, [&](int) {
      panel(mesh.paint(color, blend(color, white, 0.35F)), {3.3F, 2.3F}, {0, 2.2F, -0.2F});
      mesh.paint(white).lathe({{0.7F, 0}, {0, 0}}, {.at = {-0.75F, 2.2F, -0.25F}, .turn = {-90, 0, 0}});
      mesh.paint(color).lathe({{0.5F, 0}, {0, 0}}, {.at = {-0.75F, 2.2F, -0.3F}, .turn = {-90, 0, 0}}, 4);
      spaced(3, 0.5F, [&](float y) { panel(mesh.paint(white), {1.1F + 0.4F * y, 0.24F}, {0.8F, 2.2F + y, -0.25F}); });
    });
  });
}

void addBladeSign(MeshBuilder& mesh, Color color, Vec3 foot) {
  block(mesh.paint(color).glow(0.9F), {0.3F, 4.4F, 1.3F}, foot);
  // The tilts are 0, 45, 90 and 135 degrees, so squares and diamonds take turns. At 0.4 the boxes
  // are thicker than the sign and show on both sides.
  spaced(4, 1, [&](float y) {
    mesh.paint(white).box({0.4F, 0.55F, 0.55F}, {.at = foot + Vec3(0, 2.2F + y, 0), .turn = {45 * (y + 1.5F), 0, 0}});
  });
  mesh.glow(0);
}

Model officeTower(const Tower& tower) {
  MeshBuilder mesh;
  block(mesh.paint(shaded(tower.frame, 0.8F), tower.frame), {tower.width, podiumHeight, depth}, {0, 0, depth / 2});
  onWalls(mesh, {tower.width, depth}, [&](float width, bool) {
    spaced(3, width / 3.2F, [&](float x) {
      panel(mesh.paint(paleGlass, deepGlass).glow(0.6F), {width / 3.8F, 2.5F}, {x, 1.55F, -0.06F});
    });
    panel(mesh.paint(tower.accent), {width, 0.6F}, {0, podiumHeight - 0.5F, -0.06F});
    // The glow is put out only after the band, so the band shines like the shop windows and the
    // canopy does not.
    mesh.glow(0);
  });
  block(mesh.paint(tower.accent), {0.6F * tower.width, 0.35F, 1.5F}, {0, 3, -0.75F});
  const Vec2 footprint{tower.width - 1.6F, depth - tower.setBack};
  addShaft(mesh, tower, footprint, tower.storeys, {0, podiumHeight, tower.setBack});
  // The first tower's roof is at 4.4 + 8 * 2.4 + 0.6 = 24.2, the last part being the shaft's lid.
  const Vec3 roof{0, podiumHeight + storeyHeight * tower.storeys + 0.6F, depth - footprint.y / 2};
  mesh.group({.at = roof}, [&] { addCrown(mesh, tower, footprint); });
  // The board reaches 1.8 towards the shaft, so with its middle 2.1 in front it ends 0.3 short of
  // the glass. A shallow terrace gets the narrow sign instead.
  if (tower.setBack > 2) {
    addBillboard(mesh, tower.accent, {0, podiumHeight, tower.setBack - 2.1F});
  } else {
    addBladeSign(mesh, tower.accent, {0, podiumHeight + 0.4F, tower.setBack - 0.8F});
  }
  return modelOf(mesh);
}

// `first` may be 3 at most, since row `first + 2` is read as well, so the order of the table
// counts. Half the storeys, rounded down, go on top of seven: rows 1 and 3 give 8 and 9.
Model farTowers(std::size_t first) {
  MeshBuilder mesh;
  std::size_t next = first;
  spaced(2, 17, [&](float x) {
    const Tower& tower = towers[next];
    addShaft(mesh, tower, {12, 12}, 7 + tower.storeys / 2, {x, 0, next * 0.8F});
    next += 2;
  });
  block(mesh.paint(metal), {34, 3, 14}, {0, 0, 7});
  return modelOf(mesh, noShadow);
}

void addArrow(MeshBuilder& mesh, Vec3 at, float turn) {
  mesh.paint(white).extrude(
      {{-0.16F, -0.6F}, {-0.16F, 0}, {-0.5F, 0}, {0, 0.62F}, {0.5F, 0}, {0.16F, 0}, {0.16F, -0.6F}}, 0.06F,
      {.at = at, .turn = {0, 0, turn}});
}

}  // namespace

const Models& officeTowers() {
  static const Models models = [] {
    Models built;
    for (const Tower& tower : towers) built.push_back(officeTower(tower));
    return built;
  }();
  return models;
}

const Models& skyline() {
  static const Models models{farTowers(0), farTowers(1)};
  return models;
}

const Model& trafficLight() {
  static const Model model = [] {
    MeshBuilder mesh;
    mesh.paint(iron).tube({{0, 0, 0}, {0, 6.6F, 0}, {-0.5F, 7.2F, 0}}, 0.13F, 5);
    mesh.paint(rgb(0x283250)).bevelBox({0.9F, 2.3F, 0.6F}, 0.15F, {.at = {-0.5F, 6, 0}});
    int lamp = 0;
    spaced(3, 0.7F, [&](float y) {
      mesh.paint(std::array{rgb(0x3CF08A), rgb(0x8A6A30), rgb(0x8A3540)}[lamp++]).glow(1);
      mesh.cylinder(0.27F, 0.7F, {.at = {-0.5F, 6 + y, 0}, .turn = {90, 0, 0}}, 8);
    });
    return modelOf(mesh, noShadow);
  }();
  return model;
}

const Model& signGantry() {
  static const Model model = [] {
    MeshBuilder mesh;
    mesh.paint(metal).mirrored([&] { post(mesh, 0.24F, 13, {6, 0, 0}); });
    for (const float y : {11.6F, 12.6F}) block(mesh, {12, 0.2F, 0.2F}, {0, y, 0});
    spaced(3, 3.5F, [&](float x) {
      // A block stands on its point while a panel is centred on it: 11.1 plus half of 2.1 is the
      // 12.15 below.
      block(mesh.paint(white).glow(0.5F), {3.1F, 2.1F, 0.14F}, {x, 11.1F, -0.2F});
      panel(mesh.paint(x == 0 ? blue : rgb(0x1FA878)), {2.85F, 1.85F}, {x, 12.15F, -0.32F});
      addArrow(mesh, {x, 12.15F, -0.36F}, -12 * x);
    });
    return modelOf(mesh, noShadow);
  }();
  return model;
}

const Model& busShelter() {
  static const Model model = [] {
    MeshBuilder mesh;
    mesh.paint(teal).bevelBox({4, 0.26F, 1.7F}, 0.1F, {.at = {0, 2.7F, 0}});
    block(mesh.paint(paleGlass), {3.6F, 2.2F, 0.08F}, {0, 0.4F, 0.6F});
    block(mesh.paint(wood), {3, 0.12F, 0.5F}, {0, 0.55F, 0.3F});
    mesh.mirrored([&] {
      block(mesh.paint(iron), {0.14F, 2.6F, 1.2F}, {1.8F, 0, 0.1F});
      // Thicker than the iron wall by 0.03 on each side, so that the poster shows on both.
      block(mesh.paint(berry, lemon).glow(0.8F), {0.2F, 1.8F, 0.95F}, {1.8F, 0.55F, 0.1F});
    });
    return modelOf(mesh);
  }();
  return model;
}

}  // namespace trevant::streets::scenery
