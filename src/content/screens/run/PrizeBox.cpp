/*
 * Builds the surprise box screen: a chest drops in, waits, bursts open and lets a card rise out of
 * it, behind a flat layer with a title and a button. Five clips joined by one controller move the
 * objects "Chest", "Lid" and "Prize" by name, so renaming one of these in the rig breaks its
 * tracks. The triggers Init and openBox start the two big steps, and events in the clips mark when
 * buttons, sound and prize are due. The rig goes to the screen component as a template and carries
 * its own component with the handles to the places where a prize is shown.
 */
#include "content/Materials.h"
#include "content/bonus/Bonus.h"
#include "content/props/PropMeshes.h"
#include "content/screens/run/RunScreens.h"
#include "content/screens/run/Showcase.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuiltOnce.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/gui/afterrun/GuiBonusSurpriseBox.h"
#include "game/gui/afterrun/PrizeBoxRig.h"

namespace trevant::screens {
namespace {

using namespace kit;
using Wrap = AnimationClip::Wrap;

constexpr Stage boxStage{.foot = {0, -470}, .unit = 100};
constexpr float chestScale = 3.2F;
// Drop ends here, Wait hovers around it and Open starts from it. Sharing the value keeps the chest
// from jumping when the state changes.
constexpr Vec3 chestWaits{0, 2.6F, 0};
// Open ends at this place and at the empty scale, lid angle and card place below; Show holds the
// same values, so they must stay shared between the two clips.
constexpr Vec3 chestRests{0, -0.6F, 0};
constexpr Vec3 emptyChestScale{0.62F};
constexpr Vec3 lidOpen{105, 0, 0};
constexpr Vec3 cardRests{0, 6.9F, 0};
constexpr Vec2 cardSize{6, 7.6F};

// The chest falls from 18 to 2.6 in 0.45 seconds, bounces one unit up and settles at 0.8, which is
// when the event asks for the button. The std::move lets the finished clip be moved into the
// result instead of copied.
AnimationClip dropClip() {
  return std::move(AnimationClip("Drop", 0.9F)
                       .position("Chest", {{0, {0, 18, 0}, Ease::in},
                                           {0.45F, chestWaits, Ease::out},
                                           {0.62F, chestWaits + axis::up, Ease::in},
                                           {0.8F, chestWaits}})
                       .event(0.8F, "showOpenButton"));
}

// First and last keys agree on each track, so the loop has no seam. The chest hovers over the
// whole 1.4 seconds and wobbles by 5 degrees to either side only between 0.8 and 1.25.
AnimationClip waitClip() {
  return std::move(AnimationClip("Wait", 1.4F, Wrap::loop)
                       .position("Chest", {{0, chestWaits}, {0.7F, chestWaits + axis::up * 0.3F}, {1.4F, chestWaits}})
                       .rotation("Chest", {{0.8F, Vec3(0)}, {0.95F, {0, 0, 5}}, {1.1F, {0, 0, -5}}, {1.25F, Vec3(0)}}));
}

/// The chest shakes, bursts open and sinks, and the card spins up out of it.
AnimationClip openClip() {
  // The shaking stops at this moment, and the lid, the sinking chest and the card all start from
  // it. Move it and those tracks follow, but the keys written as plain numbers do not, so it must
  // stay between 0.48 and 0.9.
  constexpr float burst = 0.6F;
  constexpr float end = 1.5F;
  // The prize is due 0.1 seconds after the burst, at 0.7, while the card is still growing from
  // nothing. The accept button is due at 1.4, after the card has come to rest at 1.3 and before
  // the clip ends at 1.5.
  return std::move(
      AnimationClip("Open", end)
          .rotation("Chest", {{0, Vec3(0)},
                              {0.12F, {0, 0, 7}},
                              {0.24F, {0, 0, -9}},
                              {0.36F, {0, 0, 11}},
                              {0.48F, {0, 0, -11}},
                              {burst, Vec3(0)}})
          .scale("Chest",
                 {{0, Vec3(1)}, {0.5F, {1.15F, 0.85F, 1.15F}}, {0.7F, {0.9F, 1.15F, 0.9F}}, {1.2F, emptyChestScale}})
          .position("Chest", {{burst, chestWaits, Ease::inOut}, {1.2F, chestRests}})
          .rotation("Lid", {{burst, Vec3(0), Ease::overshoot}, {0.9F, lidOpen}})
          .position("Prize", {{burst, chestWaits + axis::up * 2.0F, Ease::out}, {1.3F, cardRests}})
          .scale("Prize", {{burst, Vec3(0), Ease::overshoot}, {1.3F, Vec3(1)}})
          .rotation("Prize", {{burst, {0, -170, 0}, Ease::out}, {1.3F, Vec3(0)}})
          .event(burst, "playSoundExplosion")
          .event(burst + 0.1F, "createItems")
          .event(1.4F, "showAcceptButton"));
}

// The single keys repeat the pose in which Open ends, so this state does not depend on what the
// previous clip left behind. Only the card moves: it rises by 0.25 and returns, and turns 7
// degrees each way, in 3 seconds.
AnimationClip showClip() {
  return std::move(AnimationClip("Show", 3, Wrap::loop)
                       .position("Chest", {{0, chestRests}})
                       .scale("Chest", {{0, emptyChestScale}})
                       .rotation("Lid", {{0, lidOpen}})
                       .scale("Prize", {{0, Vec3(1)}})
                       .position("Prize", {{0, cardRests}, {1.5F, cardRests + axis::up * 0.25F}, {3, cardRests}})
                       .rotation("Prize", {{0, Vec3(0)}, {0.75F, {0, 7, 0}}, {2.25F, {0, -7, 0}}, {3, Vec3(0)}}));
}

ControllerPtr boxMoves() {
  // Hidden and Wait stay until their trigger is set, while Drop and Open move on without one. Code
  // outside therefore sets Init and openBox and leaves the rest to the controller.
  static const ControllerPtr controller =
      share(AnimatorController{.name = "PrizeBox",
                               .states = {{"Hidden"},
                                          {"Drop", share(dropClip())},
                                          {"Wait", share(waitClip())},
                                          {"Open", share(openClip())},
                                          {"Show", share(showClip())}},
                               .transitions = {{"Hidden", "Drop", {{"Init"}}, 0},
                                               {"Drop", "Wait", {}, 0, 1},
                                               {"Wait", "Open", {{"openBox"}}, 0.1F},
                                               {"Open", "Show", {}, 0, 1}}});
  return controller;
}

void addChest(Object& pivot) {
  // The height equals the first key of Drop. Hidden has no clip, so this starting place is what
  // keeps the chest up there until Init.
  Object& chest = pivot.child("Chest", {0, 18, 0});
  // Size and tilt sit on a child because the clips write absolute scales and angles to "Chest". On
  // the same object, a key of scale 1 would wipe out the 3.2.
  Object& model = chest.child("Model").setLocalScale(chestScale).setLocalEuler({-6, 18, 0});
  auto& box = model.add<GuiSurpriseBox>();
  box.cofreDown = model.child("Base");
  box.cofreUp = model.child("Lid", props::chestHinge);
  // Makes one half of a chest in the given colours. The name is also the key for the mesh that is
  // built once, so two halves with different colours must not share a name.
  const auto half = [&model](const std::string& name, MeshPtr (*shape)(Color, Color), Color wood,
                             Color trim) -> Object& {
    Object& part = model.child(name);
    part.add<MeshRenderer>(builtOnce(name, [&] { return shape(wood, trim); }), materials::world());
    return part;
  };
  box.chinaDown = half("China Base", props::chestBaseMesh, rgb(0xE0342F), palette::gold);
  box.chinaUp = half("China Lid", props::chestLidMesh, rgb(0xE0342F), palette::gold);
  box.downtownDown = half("Downtown Base", props::chestBaseMesh, rgb(0x1FB5A8), rgb(0xE8EEF8));
  box.downtownUp = half("Downtown Lid", props::chestLidMesh, rgb(0x1FB5A8), rgb(0xE8EEF8));
}

void addCard(Object& prize) {
  // The sheet is centred on its origin: a card of 6 by 7.6 has corners at 3 and 3.8 to each side.
  // It is static, so the cards share one mesh.
  static const MeshPtr sheet = [] {
    const Vec2 half = cardSize * 0.5F;
    return MeshBuilder()
        .quad({-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0})
        .build();
  }();
  Object& card = prize.child("Card", {0, 0, 2});
  auto& look = card.add<CardPrize>();
  // The card starts its spin at -170 degrees, with its back to the front, so both sides have to be
  // drawn.
  look.cardsMaterial = sharedMaterial("PrizeCard", [](Material& material) {
    material.shading = Shading::unlit;
    material.blending = Blending::alpha;
    material.twoSided = true;
  });
  look.chinaCards = loadTexture("screens/card-china.svg");
  look.downtownCards = loadTexture("screens/card-downtown.svg");
  // The low sorting order keeps the card behind the picture and the text that are laid over it.
  card.add<MeshRenderer>(sheet, look.cardsMaterial).sortingOrder = -1;
}

void addDisplays(Object& prize, BonusSurpriseBoxPivots& pivots) {
  // The three displays for a collectable, a board and a character all start inactive, since they
  // share the space on the card. Their handles go into the pivots, through which the right one can
  // be filled and switched on.
  Object& collectable = prize.child("Collectable").setActive(false);
  auto& picture = collectable.child("Holder", {0, 0.9F, 1}).child("Picture").add<SpriteRenderer>(icon("coins"));
  picture.size = Vec2(3.7F);
  pivots.spritePivotCollectable = picture;
  auto& quantity = collectable.child("Quantity", {0, -2.2F, 1}).add<TextMesh>();
  quantity.style = styleOf({.size = 100});
  quantity.characterSize = 0.115F;
  pivots.textQuantityConsumables = quantity;

  Object& board = prize.child("Board Prize", {0, 0.2F, 0}).setActive(false).setLocalEuler({0, 0, -25});
  pivots.rootBoardPrize = board;
  pivots.pivotBoardNormal = board.child("Normal").setLocalEuler({-90, 0, 0}).setLocalScale(2.7F);
  pivots.pivotBoardSizeChange = board.child("Smaller").setLocalEuler({-90, 0, 0}).setLocalScale(2.3F);

  Object& character = prize.child("Character Prize", {0, -3.1F, 0}).setActive(false);
  pivots.pivotCharacter = character.child("Character").setLocalEuler({0, 186, 0}).setLocalScale(2.3F);
}

Template boxRig() {
  return {"PrizeBoxStage", [](Object& rig) {
            Object& pivot = buildStage(rig, boxStage);
            auto& pivots = rig.add<BonusSurpriseBoxPivots>();
            addChest(pivot);
            // Drop and Wait have no track for "Prize", so this tiny scale hides it until Open
            // takes over. It is a sibling of the chest, not a child, so the card does not sink and
            // shrink with it.
            Object& prize = pivot.child("Prize", chestWaits).setLocalScale(0.001F);
            addCard(prize);
            addDisplays(prize, pivots);
            pivots.animator = rig.add<Animator>(boxMoves());
          }};
}

void setPrizes(GuiBonusSurpriseBox& gui) {
  // The table is passed as a template, so it is filled when that template is built, not here.
  gui.probabityScript = {"PrizeTable",
                         [](Object& table) { table.add<ProbabilityBonusSurpriseBox>().Items = bonus::prizeTable(); }};
  gui.coinsSurprise1 = icon("coins");
  gui.coinsSurprise2 = icon("coin-bag");
  gui.coinsSurprise3 = icon("coin-chest");
  gui.boardConsumable1 = icon("board");
  gui.boardConsumable2 = icon("boards");
  gui.quantityCoinsPack0 = 250;
  gui.quanitityCoinsPack1 = 500;
  gui.quanitityCoinsPack2 = 1500;
  gui.quanitityCoinsPack3 = 5000;
  gui.quanitityBoardConsumables1 = 3;
  gui.quanitityBoardConsumables2 = 8;
  gui.boardTypeNotChangeSize = {eBoardType::board0, eBoardType::board1, eBoardType::board2};
}

}  // namespace

Template prizeBox() {
  return {"GuiBonusSurpriseBox", [](Object& root) {
            sparkles(addShowcase(root, Tone::navy, "prizebox_title", {0, 100}), middle({0, 100}, {1000, 1100}), 16);
            auto& gui = root.add<GuiBonusSurpriseBox>();
            gui.GUI3D = boxRig();
            setPrizes(gui);
            // One button serves the whole screen. Its text is handed over with it so that the
            // caption can change, and it starts inactive because the chest has yet to land.
            Object& open = addShowcaseButton(root, calls("ButtonOnClick", gui, &GuiBonusSurpriseBox::ButtonOnClick),
                                             "taptoopen_text");
            gui.btnText = open.getInChildren<StringLanguageSettings>();
            gui.btn = open.setActive(false);
          }};
}

}  // namespace trevant::screens
