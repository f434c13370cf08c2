/*
 * Puts together the template "DailyGift1234". The script `GuiDailyGift` is added first, and the
 * helpers then make the widgets and store them in its fields and arrays. The row of days hangs on
 * names: an animator on the row moves the children "Today" and the four slots, so the names in the
 * clips and those of the objects must agree. The clips only set where the places go; the day
 * panels are made apart from them, hidden, and left to the script.
 */
#include <array>

#include "content/screens/gifts/GiftModels.h"
#include "content/screens/gifts/GiftScreens.h"
#include "content/screens/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Scrolling.h"
#include "game/gui/gifts/GuiDailyGift.h"
#include "game/gui/gifts/PanelGiftScript.h"
#include "game/localisation/LanguageSettings.h"

/// The gift screen of days 1 to 4: today's gift on a stage, above a row of the five days.
namespace trevant::screens {
namespace {

using namespace kit;

constexpr Vec2 tileSize{164, 220};
// Leaves 10 between tiles that are 164 wide.
constexpr float tileStep = 174;
// Places both the showcase and the foot of the 3D stage, so that the model and its hollow move
// together.
constexpr float giftHeight = 230;
/// Just right of the box pop-up's day line.
constexpr Vec2 kindTagAt{172, 580};
constexpr float kindTagSide = 124;
// Index 0 is day 1.
constexpr std::array dayIcons{"coins", "boards", "box", "board", "runner"};
// The places of the four days that are not today. The number in a name doesn't tell the day shown
// there: on day 3, "Day2Position" stands in the column of day 1.
constexpr std::array slotNames{"Day2Position", "Day3Position", "Day4Position", "Day5Position"};

// Day 3 is the middle of the row: day 1 gives -348, day 3 gives 0 and day 5 gives 348.
float columnOf(int day) { return static_cast<float>(day - 3) * tileStep; }

// The lambda keeps its own copy of `icon`, since it can run after the parameter is gone.
Template dayPanel(std::string icon) {
  return {"DayPanel", [icon](Object& panel) {
            panel.add<RectTransform>(middle({}, tileSize));
            card(panel, "Card", fill());
            auto& script = panel.add<PanelGiftScript>();
            // `addDays` finds this child by the name "Text" to reach its language settings, so the
            // name must stay.
            script.text = label(panel, "Text", "gift_day", top({0, -44}, {140, 50}),
                                {.size = 36, .color = palette::brown, .face = Face::body})
                              .object()
                              .get<Text>();
            script.icon = iconImage(panel, icon, middle({0, -24}, Vec2(124)));
            script.activeframe = group(panel, "Collected").setActive(false);
            iconImage(*script.activeframe, "check", bottomRight({-42, 44}, Vec2(92)));
          }};
}

/// In the state of a day the slots spread out from the middle and leave that day's column to "Today".
ControllerPtr daysController() {
  static const ControllerPtr controller = [] {
    // "Waiting" has no clip, so nothing moves the slots out of the middle until the state of a day
    // is entered.
    AnimatorController machine{.name = "GiftDays", .states = {{"Waiting"}}};
    // Ends at 4 because day 5 has a screen of its own.
    for (int today = 1; today <= 4; ++today) {
      const std::string name = fmt::format("Day{}", today);
      AnimationClip clip(name, 0.5F);
      // Holds `clip` by reference, so it may be used only until the clip is moved into the machine
      // below.
      const auto spread = [&](const char* target, int day) {
        clip.position(target, {{0, {}, Ease::out}, {0.5F, {columnOf(day), 0, 0}}});
      };
      spread("Today", today);
      for (int slot = 1; const char* target : slotNames) {
        // Skips today's column. With `today` = 3, slots 1 and 2 go to days 1 and 2, slots 3 and 4
        // to days 4 and 5, and column 3 is left for "Today".
        spread(target, slot < today ? slot : slot + 1);
        ++slot;
      }
      machine.states.push_back({name, share(std::move(clip))});
    }
    return share(std::move(machine));
  }();
  return controller;
}

void addToday(Object& row, GuiDailyGift& gui) {
  // At 172 by 240 it stands out from the other tiles and still leaves 6 to the neighbour on either
  // side.
  Object& today = card(row, "Today", middle({}, tileSize + Vec2(8, 20)), Tone::gold);
  label(today, "Text", "gift_today", top({0, -50}, {146, 54}), {.size = 38});
  sway(iconImage(today, "gift", middle({0, -20}, Vec2(130))).object());
  gui.TextQuantityGiftPopup = text(today, "Doubled", "", bottom({0, 34}, {150, 46}), {.size = 38});
}

/// What kind of surprise the doubled gift is: a tag that stays once the screen has made way for the box pop-up, drawn
/// over that pop-up and clear of its prizes.
void addSurpriseKinds(Object& root, GuiDailyGift& gui) {
  Object& kinds = layer(root, "SurpriseKinds", giftBoxOrder + 1);
  // Makes one tag, tilted and hidden. All four lie on the same spot, so showing a second one would
  // cover the first.
  const auto kind = [&](std::string name, std::string_view icon) -> Object& {
    Object& tag = card(kinds, std::move(name), middle(kindTagAt, Vec2(kindTagSide)));
    tag.setLocalEuler({0, 0, -6});
    iconImage(tag, icon, fill(10));
    return popIn(tag).setActive(false);
  };
  gui.iconCoin = kind("SurpriseCoin", "coin");
  // Mind the names: `iconRuby` holds the tag with the hoverboards, `iconBoard` the one with the
  // single board.
  gui.iconRuby = kind("SurpriseHoverboards", "boards");
  gui.iconBoard = kind("SurpriseBoard", "board");
  gui.iconSkin = kind("SurpriseCharacter", "runner");
}

void addDays(Object& frame, GuiDailyGift& gui) {
  Object& row = group(frame, "Days", middle({0, -330}, {5 * tileStep, tileSize.y}));
  // All slots begin on top of each other in the middle; the clips of `daysController` spread them
  // out.
  for (std::size_t slot = 0; slot < slotNames.size(); ++slot) {
    gui.positionsArray[slot] = group(row, slotNames[slot], middle({}, tileSize));
  }
  // Five panels for four slots, because which day needs no slot depends on today. They start
  // hidden and are stored by day, day 1 at index 0.
  for (std::size_t day = 0; day < dayIcons.size(); ++day) {
    gui.giftsPanelsArray[day] = row.child(dayPanel(dayIcons[day])).setActive(false);
    gui.TextDay[day] = gui.giftsPanelsArray[day]->find("Text")->get<StringLanguageSettings>();
  }
  addToday(row, gui);
  // One column left of the middle, at x -174.
  gui.pivotLeft = row.child("PivotLeft", {columnOf(2), 0, 0});
  gui.Marcador = group(row, "Marker", middle({0, -150}, Vec2(64)));
  bob(iconImage(*gui.Marcador, "arrow", fill()).object(), 6);
  gui.animator = row.add<Animator>(daysController());
}

void addShowcase(Object& frame, GuiDailyGift& gui) {
  Object& hollow = well(frame, "Showcase", middle({0, giftHeight - 20}, {860, 780}));
  // The rays are 900 square and the hollow is 860 by 780; without the clip they would stick out
  // over its rim.
  hollow.add<RectClip>();
  gui.Brightness = group(hollow, "Brightness", middle({0, 20}, Vec2(900)));
  rays(*gui.Brightness, fill());
  sparkles(hollow, fill(80));
  gui.TextDaySubTittle =
      label(hollow, "Day", "gift_day", top({0, -66}, {700, 80}), {.size = 64, .color = palette::sky});
  // On the same place as the amount below, and hidden at the start so that the two don't overlap.
  gui.SpriteSigno = text(hollow, "Sign", "? ? ?", bottom({0, 84}, {600, 130}), {.size = 110, .color = palette::gold})
                        .object()
                        .setActive(false);
  gui.TextQuantityGift =
      label(group(hollow, "Quantity"), "Amount", "", bottom({0, 84}, {780, 130}), {.size = 104, .color = palette::gold})
          .object()
          .get<Text>();
}

}  // namespace

Template giftOfFirstDays() {
  return {"DailyGift1234", [](Object& root) {
            root.add<RectTransform>(fill());
            root.add<Language::LanguageSettings>();
            auto& gui = root.add<GuiDailyGift>();
            // The box and the rig are handed over as templates; neither is added to this root
            // here.
            gui.PanelBox = giftBox();
            gui.GUI3D = giftRig({.foot = {0, giftHeight}, .unit = 55, .depth = order::popUpStage});
            Object& frame = window(root, {960, 1480}, "gift_title", Tone::purple);
            gui._panelPrincipal = frame;
            addShowcase(frame, gui);
            addDays(frame, gui);
            // Accepting and doubling share this place, so the two buttons cover each other when
            // both are active.
            const Anchoring action = bottom({0, 130}, {660, 170});
            gui.BtnAcceptGift = button(frame, calls("OnAcceptButton", gui, &GuiDailyGift::OnAcceptButton), action,
                                       {.textId = "acceptgift_text"});
            gui.BtnDoubleGift = pulse(button(frame, calls("OnDoubleButton", gui, &GuiDailyGift::OnDoubleButton), action,
                                             {.tone = Tone::orange, .icon = "video", .textId = "gift_double"}));
            gui.BtnClose = closeButton(frame, calls("OnButtonClose", gui, &GuiDailyGift::OnButtonClose));
            addSurpriseKinds(root, gui);
          }};
}

}  // namespace trevant::screens
