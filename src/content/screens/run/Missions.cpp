/*
 * Builds the missions window, which doubles as the pause screen, and the banner that the run's
 * display shows for a completed mission. The window stacks a card for the next reward, a pair of
 * tabs with their pages, and a row of buttons below. Rows for active and finished missions share
 * one helper for the reward side and differ in the rest. GuiMissions receives handles to rows,
 * bars and pages, while RoleLayout adapts title and home button when the object starts.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/run/Clips.h"
#include "content/screens/run/RunScreens.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/gui/missions/GuiMissionComplete.h"
#include "game/gui/missions/GuiMissions.h"
#include "game/gui/missions/ItemGuiMission.h"
#include "game/progress/missions/MissionManager.h"

namespace trevant::screens {
namespace {

using namespace kit;

constexpr float rowWidth = 870;
constexpr float rowHeight = 246;
constexpr float rowGap = 16;
/// Below the top of the window.
constexpr float tabsY = -452;
// A distance below the window's top, kept positive: the active rows negate it and the history list
// takes it as a margin, so both pages start level. The tabs end at 510, which leaves 20 units
// above the first row.
constexpr float listTop = 530;
constexpr Vec2 tabSize{425, 116};

/// The parts of the layout that differ between the pause screen and the missions of the main menu.
class RoleLayout final : public Component {
 public:
  Handle<StringLanguageSettings> title;
  Handle<RectTransform> homeButton;

  // The template lays the window out with the missions title and the home button at the side. In a
  // run just the title changes; in the menu just the button does.
  void start() override {
    if (object().get<GuiMissions>()->isIngame()) {
      title->SetIdString("pause_title");
    } else {
      // The button moves from -400 to the centre and widens from 180 to 420, keeping its height.
      // There it lies in the place of the resume button, so the two cannot be shown together.
      homeButton->setAnchoredPosition({0, homeButton->anchoredPosition().y});
      homeButton->setSizeDelta({420, homeButton->sizeDelta().y});
    }
  }
};

// A template, so that it serves ItemGuiMission and GuiMissionComplete alike; it asks no more of
// them than these three fields.
template <class Display>
void giveRewardIcons(Display& display) {
  display._coin = icon("coins");
  display._board = icon("board");
  display._surprise = icon("star");
}

/// The reward stands on the right of a row.
ItemGuiMission& addRow(Object& row, float height) {
  // Sizes follow the row's height, so one helper fits both kinds of row: a height of 246 gives an
  // icon of about 103 units, and 184 gives about 77. The description is left to the caller, as its
  // place differs.
  auto& item = row.add<ItemGuiMission>();
  giveRewardIcons(item);
  Object& prize =
      image(row, "Reward", roundedArt(28), right({-122, 5}, {200, height - 50}), rgb(0xE9C88F, 0.6F)).object();
  const float iconSide = height * 0.42F;
  item.rewardIcon = iconImage(prize, "coins", top({0, -iconSide * 0.6F}, Vec2(iconSide)));
  item._textReward = label(prize, "Amount", {}, bottom({0, height * 0.15F}, {188, height * 0.26F}),
                           {.size = 48, .color = palette::ink});
  return item;
}

ItemGuiMission& addActiveRow(Object& tab, int index) {
  // The row is placed by its centre, hence the half height: row 0 lies at -653 and row 1 at -915,
  // which is 262 lower.
  const float y = -listTop - rowHeight / 2 - (rowHeight + rowGap) * static_cast<float>(index);
  Object& row = card(tab, "Mission", top({0, y}, {rowWidth, rowHeight}));
  // Each row starts 0.06 seconds after the one above, so they arrive one by one.
  slideIn(row, {120, 0}, 0.06F * static_cast<float>(index));
  ItemGuiMission& item = addRow(row, rowHeight);
  item._textDescription =
      label(row, "Goal", {}, inset(40, 112, 240, 20), sentence(44, palette::ink, TextAnchor::middleLeft));
  // The bar spans 36 to 628 and the reward's plate begins at 648, so a wider bar would soon run
  // into it.
  item._progressBar = progressBar(row, "Progress", bottomLeft({332, 72}, {592, 64}));
  item._textLeft = label(item._progressBar->object(), "Left", "mission_done", fill(6), {.size = 38});
  return item;
}

Template historyRow() {
  return {"Completed", [](Object& row) {
            constexpr float height = 184;
            // The template's root has no parent to be carded onto, so it gets its rect and its
            // plate directly.
            row.add<RectTransform>(top({}, {rowWidth, height}));
            row.add<Image>(plateArt(Tone::cream));
            // Covers the cream plate but is created before the reward, the check and the text, so
            // these stay on top. The item reaches it through _blursReward.
            Object& golden = card(row, "Golden", fill(), Tone::gold);
            ItemGuiMission& item = addRow(row, height);
            item._blursReward = {golden};
            iconImage(row, "check", left({76, 5}, Vec2(84)));
            item._textDescription =
                label(row, "Goal", {}, inset(136, 26, 240, 16), sentence(42, palette::ink, TextAnchor::middleLeft));
          }};
}

// The card spans -130 to -370 and the tabs begin at -394, so a taller card would push into them.
// The texts start at 225, clear of the gift, which ends at 205.
void addRewardStep(Object& frame, GuiMissions& gui) {
  Object& step = card(frame, "Step", top({0, -250}, {rowWidth, 240}), Tone::purple);
  sway(iconImage(step, "gift", left({120, 6}, Vec2(170))).object());
  label(step, "Caption", "mission_next_reward", topLeft({530, -46}, {610, 50}),
        sentence(36, palette::cream, TextAnchor::middleLeft));
  gui._rewardDescription = label(step, "Reward", {}, topLeft({530, -102}, {610, 72}),
                                 {.size = 56, .color = palette::gold, .anchor = TextAnchor::middleLeft});
  gui._progressBar = progressBar(step, "Progress", bottomLeft({528, 64}, {612, 60}), Tone::gold);
  gui._textProgress = label(gui._progressBar->object(), "Share", "mission_percent", fill(6), {.size = 38});
}

/// The button of a tab, and its page, which covers that button with a lit one.
Object& addTab(Object& frame, const Action& action, std::string pageName, const std::string& textId, float x) {
  // The button and the lit picture use this same place, so the page hides its own button exactly.
  // The page is created after the button and therefore lies over it.
  const Anchoring place = top({x, tabsY}, tabSize);
  button(frame, action, place, {.tone = Tone::navy, .textId = textId});
  Object& page = group(frame, std::move(pageName));
  label(image(page, "Tab", buttonArt(Tone::blue), place).object(), "Label", textId, inset(34, 32, 34, 10),
        {.size = 46});
  return page;
}

void addTabs(Object& frame, GuiMissions& gui) {
  // Puts the tabs' outer edges in line with the rows: centres at 222.5 either side of the middle,
  // outer edges at 435, and 20 units between the tabs.
  constexpr float tabX = (rowWidth - tabSize.x) / 2;
  Object& active = addTab(frame, calls("showActivedMissions", gui, &GuiMissions::showActivedMissions), "Active",
                          "mission_tab_active", -tabX);
  gui._contenedorActivedMission = active;
  // Items are added in the order of their rows, so an index in the list is also the position from
  // the top.
  for (int i = 0; i < MissionManager::activeCount; ++i)
    gui._missionActivedItemList.emplace_back(addActiveRow(active, i));

  Object& done = addTab(frame, calls("showCompletedMissions", gui, &GuiMissions::showCompletedMissions), "History",
                        "mission_tab_completed", tabX);
  // The history starts hidden, so the window opens on the active missions.
  gui._contenedorCompletedMission = done.setActive(false);
  // The first row covers this note.
  label(done, "Empty", "mission_history_empty", top({0, -listTop - 90}, {700, 130}), sentence(42, palette::sky));
  // One row is built into the list and kept in the component's field. The column starts at
  // listTop, like the active rows.
  gui._missionCompletedItem = scrollList(done, "List", column(rowWidth, 60, listTop), rowGap).child(historyRow());
}

ControllerPtr bannerMoves() {
  // With no transitions, the banner waits in Idle until "missionComplete" is played by name. The
  // frame comes in from the left within 0.4 seconds, the step easing holds it still until 2.7, and
  // it leaves to the right by 3.
  static const ControllerPtr controller = share(AnimatorController{
      .name = "MissionBanner",
      .states = {{"Idle"},
                 {"missionComplete", share(AnimationClip("missionComplete", 3)
                                               .position("Frame", {{0, {-1300, 0, 0}, Ease::overshoot},
                                                                   {0.4F, Vec3(0), Ease::step},
                                                                   {2.7F, Vec3(0), Ease::in},
                                                                   {3, {1300, 0, 0}}}))}}});
  return controller;
}

}  // namespace

void addMissionBanner(Object& hud) {
  // Below the runner, where it hides nothing that is coming.
  Object& place = group(hud, "Mission Banner", bottomRight({-430, 280}, {810, 200}));
  // The animator sits on the place, which stays active, while the frame below starts inactive.
  // Unscaled time keeps the banner moving when game time is slowed or stopped.
  place.add<Animator>(bannerMoves()).unscaledTime = true;
  auto& banner = place.add<GuiMissionComplete>();
  giveRewardIcons(banner);
  // The plates for a plain and a super mission are kept ready here, and _frame gives the component
  // the image that can wear either.
  banner.frameMission = plateArt(Tone::green);
  banner.frameSuperMission = plateArt(Tone::purple);

  Object& frame = card(place, "Frame", fill(), Tone::green).setActive(false);
  banner._frame = frame.get<Image>();
  image(frame, "Disc", discArt(), left({98, 5}, Vec2(132)));
  image(frame, "Check", icon("check"), left({98, 5}, Vec2(96)));
  // The goal has the upper 106 of the 200 units and may wrap; the reward has one line below it.
  // Both start at 184, 20 units past the disc.
  banner._textMissionComplete =
      label(frame, "Goal", {}, inset(184, 80, 170, 14), {.size = 44, .anchor = TextAnchor::middleLeft, .wrap = true});
  banner._textReward = label(frame, "Reward", {}, inset(184, 26, 170, 118),
                             {.size = 46, .color = palette::gold, .anchor = TextAnchor::middleLeft});
  banner.rewards = iconImage(frame, "coins", right({-98, 5}, Vec2(130)));
}

Template missions() {
  return {"GuiMissions", [](Object& root) {
            popUp(root, order::screen);
            auto& gui = root.add<GuiMissions>();
            auto& role = root.add<RoleLayout>();
            Object& pivot = group(root, "Banner Pivot");
            gui.bannerPositionPivot = pivot;

            Object& frame = window(group(pivot, "Sheet", middle({0, 100}, {})), {990, 1370}, "missions_title");
            // The title is found by name inside the finished window, because RoleLayout has to
            // swap its text id.
            role.title = frame.findDeep("Title")->get<StringLanguageSettings>();
            addRewardStep(frame, gui);
            addTabs(frame, gui);

            Object& ways = slideIn(group(pivot, "Ways", middle({0, -720}, {990, 200})), {0, -300});
            role.homeButton =
                iconButton(ways, calls("MainMenu", gui, &GuiMissions::MainMenu), middle({-400, 0}, {180, 190}), "home")
                    .get<RectTransform>();
            gui.btn_resume = pulse(button(ways, calls("Resume", gui, &GuiMissions::Resume), middle({}, {560, 190}),
                                          {.icon = "play", .textId = "pause_resume", .textSize = 68}),
                                   0.025F);
            gui.btn_settings =
                iconButton(ways, calls("Settings", gui, &GuiMissions::Settings), middle({400, 0}, {180, 190}), "gear");
          }};
}

}  // namespace trevant::screens
