/*
 * Builds the large screens that present one thing after a run: a reward, a new record or an
 * unlocked character. They share a wall with rays and a title, and a button low on the screen,
 * both also open to other screens. The record and character screens add a pedestal and confetti,
 * then hang their content on the pivot they get back. In each screen the component is added before
 * the button, because the button's action binds to it.
 */
#include "content/screens/run/Showcase.h"

#include "content/screens/run/RunScreens.h"
#include "game/gui/afterrun/GuiRewards.h"
#include "game/gui/afterrun/Showcases.h"

namespace trevant::screens {
namespace {

using namespace kit;

// The foot also places the pedestal, so moving it keeps the runner and the pedestal together.
constexpr Stage heroStage{.foot = {0, -400}, .unit = 104};
constexpr Stage chestStage{.foot = {0, -110}, .unit = 92};

/// A runner on a pedestal under confetti. Returns the banner pivot.
Object& addHeroScene(Object& root, Tone wallTone, std::string titleId) {
  Object& wall = addShowcase(root, wallTone, std::move(titleId), {0, -40});
  pedestal(wall, middle(heroStage.foot, Vec2(620)));
  confetti(wall, fill());
  sparkles(root, middle({0, -40}, {900, 700}));
  // The component receives this group as its pivot, so what hangs on it moves as one. The title
  // stays outside, directly under the root.
  return group(root, "Banner Pivot");
}

}  // namespace

Object& addShowcase(Object& root, Tone wallTone, std::string titleId, Vec2 raysAt) {
  screen(root);
  Object& wall = backdrop(root, wallTone);
  rays(wall, middle(raysAt, Vec2(1900)), withAlpha(palette::cream, 0.4F));

  // The ribbon call returns a part inside the ribbon, so the parent is what slides in; otherwise
  // that part would move alone.
  slideIn(*ribbon(root, std::move(titleId), middle({0, 750}, {920, 170})).object().parent(), {0, 300});
  return wall;
}

Object& addShowcaseButton(Object& root, const Action& action, std::string textId) {
  return pulse(popIn(button(root, action, middle({0, -730}, {700, 190}), {.textId = std::move(textId)}), 0.15F),
               0.025F);
}

Template rewards() {
  return {"GuiRewards", [](Object& root) {
            addShowcase(root, Tone::purple, "rewards_title", {0, 0});
            auto& gui = root.add<GuiRewards>();
            gui.GUI3D = stageRig("ChestStage", chestStage);

            // Inactive until the reward is shown, and the sparkles, the plate and the count inside
            // wait with it.
            Object& revealed = chime(group(root, "Revealed"), "treasure").setActive(false);
            gui.panelQuantity = revealed;
            sparkles(revealed, middle({0, 180}, {860, 760}), 14);
            Object& plate = popIn(card(revealed, "Quantity", middle({0, -490}, {480, 170}), Tone::navy), 0.45F);
            gui.text_quantity = text(plate, "Count", "0", inset(130, 14, 36, 0), {.size = 110, .color = palette::gold});
            iconImage(plate, "plus", left({86, 6}, Vec2(90)));

            // The same button opens the chest and continues afterwards. It is active from the
            // start, and its text is handed over so that the caption can change between the two
            // uses.
            Object& open =
                addShowcaseButton(root, calls("ButtonClick", gui, &GuiRewards::ButtonClick), "taptoopen_text");
            gui.openOrContinueButton = open;
            gui.openOrContinueText = open.getInChildren<StringLanguageSettings>();
          }};
}

Template newRecord() {
  return {
      "GuiNewRecord", [](Object& root) {
        Object& pivot = addHeroScene(root, Tone::purple, "newrecord_title");
        auto& gui = root.add<GuiNewRecord>();
        gui.GUI3D = stageRig("HeroStage", heroStage);
        gui.bannerPositionPivot = pivot;

        Object& plate = chime(popIn(card(pivot, "Record", middle({0, 540}, {680, 190}), Tone::navy), 0.25F), "cheer");
        sway(iconImage(plate, "crown", left({20, 30}, Vec2(190))).object().setLocalEuler({0, 0, 14}));
        // The zero only fills the place until the component writes the score through this handle.
        gui.scoreText = text(plate, "Score", "0", inset(110, 14, 50, 0), {.size = 130, .color = palette::gold});
        addShowcaseButton(pivot, calls("Continue", gui, &GuiNewRecord::Continue), "taptocontinue_text");
      }};
}

Template unlockCharacter() {
  return {
      "GuiUnlockCharacter", [](Object& root) {
        Object& pivot = addHeroScene(root, Tone::blue, "unlock_title");
        auto& gui = root.add<GuiUnlockCharacter>();
        gui.GUI3D = stageRig("HeroStage", heroStage);
        gui.bannerPositionPivot = pivot;

        chime(popIn(label(pivot, "Welcome", "unlock_text", middle({0, 560}, {920, 120}), {.size = 76}).object(), 0.25F),
              "cheer");
        addShowcaseButton(pivot, calls("Play", gui, &GuiUnlockCharacter::Play), "taptocontinue_text");
      }};
}

}  // namespace trevant::screens
