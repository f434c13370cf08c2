/*
 * Builds the plants, rocks and distant landforms from lathes, spheres and tubes. Each public
 * function makes its model on the first call, keeps it in a function-local static and returns a
 * reference to that same object from then on, so callers share it. The broadleaf trees and the
 * pines each come from one recipe and differ in the two colours passed to it. A colour set with
 * `paint` stays in force for the shapes that follow, so it has to be set before them.
 */
#include "content/streets/scenery/kit/Nature.h"

#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

// The turn comes from the position, so the balls of one model show different facets without a
// random source, and the shape is the same in each run. At {1.15, 3.4, 0.3} the turn is about {29,
// 180, 6}. Moving a ball therefore turns it too.
void addFoliage(MeshBuilder& builder, float radius, Vec3 at, int sides) {
  builder.sphere(radius, {.at = at, .turn = {at.x * 17 + 9, at.y * 53, at.z * 19}, .scale = {1, 0.9F, 1}}, sides);
}

Model broadleaf(Color dark, Color light) {
  MeshBuilder tree;
  tree.paint(shaded(bark, 0.8F), bark).lathe({{0.42F, 0}, {0.24F, 0.6F}, {0.2F, 3}}, {}, 6);
  tree.tube({{0, 1.8F, 0}, {0.9F, 3, 0.2F}}, 0.12F, 4).paint(dark, light);
  addFoliage(tree, 1.65F, {0, 4.3F, 0}, 8);
  tree.paint(dark, blend(dark, light, 0.75F));
  addFoliage(tree, 1.1F, {1.15F, 3.4F, 0.3F}, 7);
  addFoliage(tree, 1.0F, {-0.9F, 3.3F, 0.8F}, 7);
  addFoliage(tree, 1.05F, {-0.4F, 3.5F, -1.1F}, 7);
  // The main ball reaches no lower than 4.3 - 1.65 = 2.65, so it lies wholly above this limit.
  return modelOf(tree, 2.6F);
}

Model pine(Color dark, Color light) {
  MeshBuilder tree;
  tree.paint(bark).lathe({{0.45F, 0}, {0.28F, 2}}, {}, 5);
  for (int tier = 0; tier < 4; ++tier) {
    // The tiers shrink from 2.3 to 0.95 while their feet climb by 1.55. The lowest cone ends at
    // 1.5 + 3.1 = 4.6 and the next starts at 3.05, so they overlap and the trunk does not show
    // between them.
    const float radius = 2.3F - 0.45F * tier;
    tree.paint(blend(dark, light, tier * 0.13F), blend(dark, light, 0.8F + tier * 0.1F));
    tree.lathe({{0, 0.3F}, {radius, 0}, {0, 3.1F - 0.2F * tier}},
               {.at = {0, 1.5F + 1.55F * tier, 0}, .turn = {2, 26.0F * tier, tier % 2 * 6.0F - 3}}, 7);
  }
  return modelOf(tree, 1.2F);
}

}  // namespace

const Model& greenTree() {
  static const Model model = broadleaf(rgb(0x2E9A4C), rgb(0x7FDB55));
  return model;
}

const Model& limeTree() {
  static const Model model = broadleaf(rgb(0x5CB23C), rgb(0xC3EA5A));
  return model;
}

const Model& autumnTree() {
  static const Model model = broadleaf(rgb(0xE0602F), rgb(0xFFAE4F));
  return model;
}

const Model& blossomTree() {
  static const Model model = broadleaf(rgb(0xF27BB0), rgb(0xFFD6E6));
  return model;
}

const Model& copse() {
  static const Model model = [] {
    MeshBuilder trees;
    addFoliage(trees.paint(rgb(0x2A8F4E), rgb(0x6CCF55)), 3.4F, {0, 3.6F, 0}, 7);
    addFoliage(trees.paint(rgb(0x3FA044), rgb(0x9BDD58)), 2.6F, {3, 2, 1.5F}, 6);
    addFoliage(trees.paint(rgb(0x24844F), rgb(0x55BE5A)), 2.4F, {-2.4F, 1.8F, -2}, 6);
    return modelOf(trees);
  }();
  return model;
}

const Model& darkPine() {
  static const Model model = pine(rgb(0x14705A), rgb(0x3DBA72));
  return model;
}

const Model& lightPine() {
  static const Model model = pine(rgb(0x2C8F48), rgb(0x8AD858));
  return model;
}

const Model& bush() {
  static const Model model = [] {
    MeshBuilder shrub;
    shrub.paint(rgb(0x27904A), rgb(0x7AD654));
    addFoliage(shrub, 0.85F, {0, 0.5F, 0}, 7);
    addFoliage(shrub, 0.6F, {0.75F, 0.3F, 0.3F}, 6);
    return modelOf(shrub);
  }();
  return model;
}

const Model& boulders() {
  static const Model model = [] {
    MeshBuilder rocks;
    rocks.paint(rgb(0x7C84A3), rgb(0xCBCEDB));
    rocks.sphere(1.1F, {.at = {0, 0.45F, 0}, .turn = {20, 0, 25}, .scale = {1.1F, 0.95F, 0.85F}}, 6);
    rocks.sphere(0.55F, {.at = {1.1F, 0.15F, -0.5F}, .turn = {50, 30, 0}}, 5);
    return modelOf(rocks);
  }();
  return model;
}

const Model& flowers() {
  static const Model model = [] {
    MeshBuilder clump;
    clump.paint(shaded(leaf, 0.8F), leaf).lathe({{0.6F, 0}, {0.45F, 0.25F}, {0, 0.35F}}, {}, 6);
    around(clump, 4, [&](int turn) {
      // One colour for each of the four turns: a higher count for `around` needs more entries
      // here, or the index runs past the end.
      constexpr std::array petals{berry, white, coral, violet};
      const Pose head{.at = {0.36F, 0.42F + 0.1F * (turn % 2), 0}, .turn = {0, 0, -25}};
      clump.paint(petals[turn]).lathe({{0, -0.14F}, {0.22F, 0}, {0, 0.05F}}, head, 5);
    });
    return modelOf(clump, noShadow);
  }();
  return model;
}

const Model& grassTuft() {
  static const Model model = [] {
    MeshBuilder tuft;
    tuft.paint(leaf, rgb(0xB4E85E));
    around(tuft, 4, [&](int turn) {
      tuft.lathe({{0.13F, 0}, {0, 0.55F + 0.12F * turn}}, {.at = {0.12F, 0, 0}, .turn = {0, 0, -22}}, 3);
    });
    return modelOf(tuft, noShadow);
  }();
  return model;
}

const Model& hill() {
  static const Model model = [] {
    MeshBuilder mound;
    mound.paint(rgb(0x55B04C), rgb(0xA2DE5C));
    // The foot starts at -1 because the tilt of 3 degrees lifts one side of the rim by about 0.7,
    // which would otherwise leave a gap above the ground.
    mound.lathe({{13, -1}, {10.5F, 3.2F}, {7, 6.4F}, {3.4F, 8}, {0, 8.4F}}, {.turn = {3, 0, 0}}, 9);
    return modelOf(mound, noShadow);
  }();
  return model;
}

const Model& mountain() {
  static const Model model = [] {
    MeshBuilder peaks;
    for (const Pose& peak : {Pose{}, Pose{.at = {8, 0, 4}, .turn = {0, 20, 0}, .scale = Vec3(0.68F)}}) {
      peaks.paint(rgb(0x4F9A74), rgb(0x8C97C4)).lathe({{13, 0}, {8, 9}, {3.6F, 16}}, peak, 6);
      // The snow starts from the ring where the rock ends, radius 3.6 at height 16, so the two
      // must change together.
      peaks.paint(rgb(0xDDE9FF), white).lathe({{3.6F, 16}, {0, 22}}, peak, 6);
    }
    return modelOf(peaks, noShadow);
  }();
  return model;
}

}  // namespace trevant::streets::scenery
