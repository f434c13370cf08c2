/*
 * Builds the models of the daily gift from prop meshes and the shared world material. The rig
 * hangs its hidden groups from the pivot of a stage and gives them to `Prefabs3d`, which leaves
 * the choice of what to show to its users. The chest is moved by two clips that find their targets
 * by the names "Chest" and "Lid". Both prizes come from one helper and differ in mesh and count.
 */
#include "content/screens/gifts/GiftModels.h"

#include "content/Materials.h"
#include "content/props/PropMeshes.h"
#include "content/screens/kit/Motion.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "game/run/appearance/Prefabs3d.h"

namespace trevant::screens {
namespace {

constexpr Color chestWood = rgb(0x9B4DE8);
constexpr Color chestTrim = rgb(0xFFC81E);
constexpr int pileSize = 5;
constexpr int boardsShown = 3;

Object& addModel(Object& parent, MeshPtr mesh, float scale, Vec3 at = {}) {
  Object& model = parent.child("Model", at).setLocalScale(scale);
  model.add<MeshRenderer>(std::move(mesh), materials::world());
  return kit::popIn(model);
}

/// Hoverboards with their decks outwards, so that the model looks right all the way round.
void addBoardRing(Object& parent) {
  constexpr int boards = 5;
  for (int i = 0; i < boards; ++i) {
    // Turns the sides by 72 degrees each: 0, 72, 144, 216 and 288.
    Object& side = parent.child("Side").setLocalEuler({0, 360.0F * static_cast<float>(i) / boards, 0});
    // Sits 2.7 out from the axis and tips back there. The turn is on the parent, so every board
    // leans the same way as seen from its own side.
    addModel(side.child("Lean", {0, -0.1F, -2.7F}).setLocalEuler({-14, 0, 0}), props::hoverboardMesh(), 3.4F);
  }
}

// Both clips address "Chest" and "Lid" by name. The lid is a child, so it follows the chest, and
// its origin is at the hinge, so that rotating it swings it open.
Object& addChest(Object& parent) {
  Object& chest = parent.child("Chest");
  chest.add<MeshRenderer>(props::chestBaseMesh(chestWood, chestTrim), materials::world());
  chest.child("Lid", props::chestHinge)
      .add<MeshRenderer>(props::chestLidMesh(chestWood, chestTrim), materials::world());
  return chest;
}

// A loop of 1.4 seconds: still until 0.7, then the chest rocks by 7, -7 and 4 degrees and is at
// rest from 1.2. The lid lifts by 10 degrees at 0.9 and is shut again at 1.05. The one clip is
// shared by all chests.
ClipPtr rattleClip() {
  static const ClipPtr clip = share(
      AnimationClip("rattle", 1.4F, AnimationClip::Wrap::loop)
          .rotation(
              "Chest",
              {{0, {}, Ease::step}, {0.7F, {}}, {0.8F, {0, 0, 7}}, {0.92F, {0, 0, -7}}, {1.04F, {0, 0, 4}}, {1.2F, {}}})
          .rotation("Lid", {{0, {}, Ease::step}, {0.75F, {}, Ease::out}, {0.9F, {10, 0, 0}, Ease::in}, {1.05F, {}}}));
  return clip;
}

// The single rotation key sets the chest upright, since the rattle can be cut off in mid-swing.
// The lid stays shut for 0.18 seconds while the chest is squashed, then swings open to 155
// degrees.
ClipPtr openClip() {
  static const ClipPtr clip = share(
      AnimationClip("abrirCofre", 0.6F)
          .rotation("Chest", {{0, {}}})
          .scale("Chest", {{0, Vec3(1)}, {0.15F, {1.18F, 0.75F, 1.18F}}, {0.3F, {0.9F, 1.18F, 0.9F}}, {0.55F, Vec3(1)}})
          .rotation("Lid", {{0, {}, Ease::step}, {0.18F, {}, Ease::overshoot}, {0.55F, {155, 0, 0}}}));
  return clip;
}

/// The pop-up shows a prize eight times as large.
Template prize(std::string name, MeshPtr (*mesh)(int), int count) {
  // Takes the mesh as a function and calls it when the prize is built, not when the template is
  // made. The scale of 0.23 comes to 1.84 once the pop-up has enlarged it.
  return {std::move(name), [=](Object& root) { kit::sway(addModel(root, mesh(count), 0.23F, {0, 0.07F, 0})); }};
}

}  // namespace

Template giftRig(const kit::Stage& stage) {
  return {
      "GiftRig", [stage](Object& rig) {
        Object& pivot = kit::buildStage(rig, stage);
        auto& models = rig.add<Prefabs3d>();
        models.coins = pivot.child("Coins").setActive(false);
        addModel(*models.coins, props::coinPileMesh(pileSize), 3.9F, {0, -0.5F, 0});
        models.consumBoard = pivot.child("Hoverboards").setActive(false);
        addBoardRing(*models.consumBoard);
        models.box = pivot.child("Box").setActive(false);
        kit::popIn(addChest(*models.box).setLocalPosition({0, -3, 0}).setLocalScale(5));
        // The right-hand rotation acts first: a quarter turn about y, then the tilt. The pivot is
        // left without a model.
        models.boardPivot = pivot.child("BoardPivot").setLocalRotation(fromEuler({-42, 0, 18}) * fromEuler({0, 90, 0}));
      }};
}

Template giftChest() {
  return {"GiftChest", [](Object& root) {
            // The pose and the scale are on "Stand" because the clips set the rotation and scale
            // of "Chest" outright and would overwrite them there.
            addChest(kit::popIn(root.child("Stand", {0, -0.1F, 0}).setLocalEuler({-4, 16, 0}).setLocalScale(1.15F)));
            // The rattle is added first and starts by itself; opening has to be asked for by the
            // clip's name.
            root.add<ClipPlayer>().addClip(rattleClip()).addClip(openClip()).playAutomatically = true;
          }};
}

Template coinsPrize() { return prize("CoinsPrize", props::coinPileMesh, pileSize); }

Template boardsPrize() { return prize("BoardsPrize", props::hoverboardMesh, boardsShown); }

}  // namespace trevant::screens
