/*
 * Builds the controller of the daily gift, the screen of the last day and the pop-up with the gift
 * box. They are linked by templates: the controller gets the two day screens, each of these gets
 * the box as `PanelBox`, and the box gets the chest and the prizes. The last day and the box share
 * their wall, day line, title place and button place, so a change to a shared constant or helper
 * shows in both.
 */
#include "content/screens/gifts/GiftScreens.h"

#include "content/screens/gifts/GiftModels.h"
#include "content/screens/kit/Kit.h"
#include "game/gui/gifts/DailyGiftBox.h"
#include "game/gui/gifts/GuiDailyGift5.h"
#include "game/gui/gifts/GuiDayGiftController.h"
#include "game/localisation/LanguageSettings.h"

namespace trevant::screens {
namespace {

using namespace kit;

constexpr Vec2 actionSize{660, 180};
constexpr Vec2 actionAt{0, -720};
constexpr Vec2 titleAt{0, 730};
constexpr Vec2 titleSize{860, 180};

/// A wall with rays in front of the menu.
void addCelebration(Object& root, Color light) {
  constexpr Vec2 raysAt{0, 70};
  // Goes from back to front: a darker wall, the light over it, then rays and sparkles around one
  // point.
  fadeIn(image(root, "Wall", nullptr, fill(), shaded(light, 0.35F)).object());
  fadeIn(image(root, "Light", fadeArt(), fill(), light).object());
  rays(root, middle(raysAt, Vec2(1500)));
  sparkles(root, middle(raysAt, Vec2(900)), 14);
}

StringLanguageSettings& addDayLine(Object& root) {
  // Centred at 590. The ribbon above is 180 tall and ends at 640, this line reaches up to 630, so
  // 10 stay free between them.
  return label(root, "Day", "gift_day", middle(titleAt - Vec2(0, 140), {700, 80}), {.size = 64, .color = palette::sky});
}

}  // namespace

Template dailyGift() {
  return {"GuiDailyGift", [](Object& root) {
            popUp(root);
            auto& controller = root.add<GuiDayGiftController>();
            // Both screens are handed over as templates, and none of their widgets is made here.
            controller.DailyGift1234 = giftOfFirstDays();
            controller.DailyGift5 = giftOfLastDay();
          }};
}

Template giftOfLastDay() {
  return {"DailyGift5", [](Object& root) {
            root.add<RectTransform>(fill());
            root.add<Language::LanguageSettings>();
            auto& gui = root.add<GuiDailyGift5>();
            gui.PanelBox = giftBox();
            gui.GUI3D = stageRig("GiftStage", {.foot = {0, -200}, .unit = 110, .depth = order::popUpStage});
            // Comes before the other widgets, so that the wall lies behind them.
            addCelebration(root, rgb(0x8A45E0));
            // Centred 55 below the foot of the stage and 200 tall, so that the model appears to
            // stand on it.
            pedestal(root, middle({0, -255}, {620, 200}));
            confetti(root, fill());
            ribbon(root, "gift_title", middle(titleAt, titleSize));
            gui.TextDaySubTitle = addDayLine(root);
            gui.textName = text(root, "Name", "", middle({0, -510}, {940, 130}), {.size = 104, .color = palette::gold});
            pulse(button(root, calls("OnAcceptButton", gui, &GuiDailyGift5::OnAcceptButton),
                         middle(actionAt, actionSize), {.textId = "acceptgift_text"}));
          }};
}

Template giftBox() {
  return {"DailyGiftBox", [](Object& root) {
            popUp(root, giftBoxOrder);
            auto& gui = root.add<DailyGiftBox>();
            gui._surpriseBox = giftChest();
            gui._modelCoins = coinsPrize();
            gui._modelBoard = boardsPrize();
            gui._timecreateGift = 0.4F;
            // Two above the depth of the day screens' stages, so the chest is drawn over a gift
            // that is still showing there.
            gui.GUI3D = stageRig("BoxStage", {.foot = {0, 0}, .depth = order::popUpStage + 2});
            addCelebration(root, rgb(0x2468E0));
            gui.TextTitle = ribbon(root, {}, middle(titleAt, titleSize)).object().get<Text>();
            gui.TextDay = addDayLine(root);
            // The quantity is a child of this panel, so it stays hidden until the panel is shown.
            gui._panelvalue = popIn(well(root, "Value", middle({0, -490}, {560, 150}))).setActive(false);
            gui.text_quantity = text(*gui._panelvalue, "Quantity", "", fill(14), {.size = 104, .color = palette::gold});
            // The button first asks for a tap to open. `OnButton` is its one handler, so it also
            // serves whatever the button offers later.
            gui.BtnAccept = pulse(button(root, calls("OnButton", gui, &DailyGiftBox::OnButton),
                                         middle(actionAt, actionSize), {.textId = "taptoopen_text", .textSize = 64}));
            // Depends on the kit naming the caption "Label" inside the button's face. The script
            // gets the language settings and can change the caption through them.
            gui.TextBtnAccept = face(*gui.BtnAccept).find("Label")->get<StringLanguageSettings>();
          }};
}

}  // namespace trevant::screens
