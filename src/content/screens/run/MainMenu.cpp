/*
 * Builds the templates for the main menu, the question before leaving the game and the exchange of
 * rubies for coins. Each adds its GUI component to the root and binds the buttons to that
 * component's methods. Much of the timing lies in the clips, which raise events by name and switch
 * or scale children by name, so a renamed method or child has to be renamed in the clips too. The
 * play button and the exchange run on animator controllers that are built once and shared.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/run/RunScreens.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "game/gui/menu/GuiExitGame.h"
#include "game/gui/menu/GuiMainMenu.h"
#include "game/gui/menu/GuiRubiesXCoins.h"
#include "game/gui/widgets/SmallWidgets.h"

namespace trevant::screens {
namespace {

using namespace kit;

/// The touch that closed the last screen must not land on a button that is still arriving.
ClipPtr menuEntrance() {
  // Input returns at 0.35 seconds, shortly before the clip ends at 0.4, so the event that gives it
  // back lies well inside the clip. Without that event the menu would stay deaf to touches.
  static const ClipPtr clip = share(AnimationClip("Enter", 0.4F).event(0, "DisableInput").event(0.35F, "EnableInput"));
  return clip;
}

ControllerPtr playButtonMoves() {
  // Idle breathes in a loop and raises "CallAnimation" 0.05 seconds before each round ends, when
  // the button is almost back at scale 1. The "Scale" trigger then leads to one squash and
  // stretch, which returns to Idle by itself when it has played through. Both clips start and end
  // at scale 1, so neither the loop nor the short blends make the button jump.
  static const ControllerPtr controller = share(
      AnimatorController{.name = "PlayButton",
                         .states = {{"Idle", share(AnimationClip("Idle", 1.2F, AnimationClip::Wrap::loop)
                                                       .scale("", {{0, Vec3(1)}, {0.6F, Vec3(1.035F)}, {1.2F, Vec3(1)}})
                                                       .event(1.15F, "CallAnimation"))},
                                    {"Scale", share(AnimationClip("Scale", 0.6F)
                                                        .scale("", {{0, Vec3(1)},
                                                                    {0.15F, {1.07F, 0.92F, 1}},
                                                                    {0.3F, {0.97F, 1.1F, 1}},
                                                                    {0.45F, {1.03F, 0.98F, 1}},
                                                                    {0.6F, Vec3(1)}}))}},
                         .transitions = {{"Idle", "Scale", {{"Scale"}}, 0.05F}, {"Scale", "Idle", {}, 0.05F, 1}}});
  return controller;
}

void addTopRow(Object& root, GuiMainMenu& menu) {
  Object& row = slideIn(group(root, "Top Row", topBand(-115, 150)), {0, 220});
  // Centres lie at 104, 258 and 412, so buttons 140 wide stand 14 apart.
  const auto place = [](float index) { return left({104 + 154 * index, 0}, {140, 150}); };
  iconButton(row, calls("Settings", menu, &GuiMainMenu::Settings), place(0), "gear");
  iconButton(row, calls("OnAchievementsButtonClick", menu, &GuiMainMenu::OnAchievementsButtonClick), place(1),
             "trophy");
  iconButton(row, calls("OnLeaderboardButtonClick", menu, &GuiMainMenu::OnLeaderboardButtonClick), place(2), "podium");
  // Anchored to the right edge while the icons hang on the left one, so a change of screen width
  // goes into the gap between them. The margin is 34 on both sides.
  button(row, calls("FreeCoins", menu, &GuiMainMenu::FreeCoins), right({-234, 0}, {400, 150}),
         {Tone::orange, "coins", "menu_free_coins", 42});
}

/// One row, so that the runner and the cage stay in full view.
void addBottomRow(Object& root, GuiMainMenu& menu) {
  // The height also sets the band and the play button, which keeps the row level. The tiles' inner
  // edges lie at 278 and the play button ends at 255, leaving 23 between them.
  constexpr Vec2 tileSize{236, 220};
  Object& row = slideIn(group(root, "Bottom Row", bottomBand(160, tileSize.y)), {0, -300});
  tileButton(row, calls("SelectCharacter", menu, &GuiMainMenu::SelectCharacter), middle({-396, 0}, tileSize),
             {Tone::gold, "cart", "menu_shop"});
  tileButton(row, calls("ShowMissions", menu, &GuiMainMenu::ShowMissions), middle({396, 0}, tileSize),
             {Tone::blue, "missions", "missions_title"});
  Object& play = button(row, calls("Play", menu, &GuiMainMenu::Play), middle({}, {510, tileSize.y}),
                        {.textId = "menu_play", .textSize = 116});
  play.add<Animator>(playButtonMoves());
  play.add<PlayButtonAnim>();
}

ControllerPtr rubyMoves() {
  // There are no transitions, so a state lasts until another is played by name. Intro asks for the
  // change at 1.1 seconds. Change starts the counting at once, shows the coins at 0.1 and, over 2
  // seconds, shrinks the ruby while the coin grows. ShowAccept switches the coins on as well as
  // the button, so the window is complete even if Change was skipped.
  static const ControllerPtr controller = share(AnimatorController{
      .name = "Rubies",
      .states = {{"Intro", share(AnimationClip("Intro", 1.2F).event(1.1F, "ChangeRubies"))},
                 {"Change", share(AnimationClip("Change", 2.2F)
                                      .event(0, "StartTextUpdates")
                                      .active("Coins", {{0, 0}, {0.1F, 1}})
                                      .scale("Rubies/Icon", {{0, Vec3(1)}, {2, Vec3(0.6F)}})
                                      .scale("Coins/Icon", {{0, Vec3(0.6F)}, {2, Vec3(1.15F)}}))},
                 {"ShowAccept",
                  share(AnimationClip("ShowAccept", 0.1F).active("Coins", {{0, 1}}).active("Accept", {{0, 1}}))}}});
  return controller;
}

// The name given here is also the path the clips use, as in "Rubies/Icon". Returns the count,
// which GuiRubiesXCoins needs for its texts.
Text& addAmount(Object& window, std::string name, std::string_view picture, float x, Color color) {
  Object& amount = group(window, std::move(name), middle({x, -20}, {320, 340}));
  iconImage(amount, picture, top({0, -110}, Vec2(210)));
  return text(amount, "Count", "0", bottom({0, 50}, {310, 100}), {.size = 84, .color = color});
}

}  // namespace

Template mainMenu() {
  return {"GuiMainMenu", [](Object& root) {
            screen(root);
            auto& menu = root.add<GuiMainMenu>();
            root.add<ClipPlayer>().addClip(menuEntrance()).playAutomatically = true;

            // The half turn sets the fade upside down, to suit the bottom edge of the screen.
            fadeIn(image(root, "Shade", fadeArt(), bottomBand(200, 400), withAlpha(palette::ink, 0.7F)).object())
                .setLocalEuler({0, 0, 180});
            Object& title = group(root, "Title", top({0, -365}, logo()->size() * 0.9F));
            // The group pops in and the logo inside it bobs, so the two effects work on separate
            // objects and do not fight over one transform.
            bob(image(popIn(title), "Logo", logo(), fill()).object(), 8);
            sparkles(title, fill(60), 5);

            addTopRow(root, menu);
            addBottomRow(root, menu);
          }};
}

Template exitPopUp() {
  // The template's name differs from its component, GuiExitGame; whoever looks the template up by
  // name needs this one.
  return {"GuiAdsNative", [](Object& root) {
            popUp(root);
            auto& exit = root.add<GuiExitGame>();
            Object& frame = window(root, {880, 760}, "exit_title");
            sway(iconImage(frame, "runner", top({0, -250}, Vec2(220))).object());
            label(frame, "Question", "exit_question", top({0, -440}, {740, 140}), sentence(52));
            button(frame, calls("YesButtonOnClick", exit, &GuiExitGame::YesButtonOnClick),
                   bottom({-195, 145}, {360, 160}), {.tone = Tone::red, .textId = "exit_yes"});
            button(frame, calls("NoButtonOnClick", exit, &GuiExitGame::NoButtonOnClick), bottom({195, 145}, {360, 160}),
                   {.textId = "exit_no"});
          }};
}

Template rubiesPopUp() {
  return {"GuiRubiesXCoins", [](Object& root) {
            popUp(root);
            auto& exchange = root.add<GuiRubiesXCoins>();
            Object& frame = window(root, {920, 960}, "removing_rubies_heading");
            // Centred on the coins' icon: the amount's group spans -190 to 150 and its icon hangs
            // 110 below the top, at 40. The arrow between the amounts uses the same height.
            rays(frame, middle({230, 40}, Vec2(440)));
            exchange.title = label(frame, "Message", "removing_rubies_title", top({0, -210}, {780, 170}), sentence(50));
            exchange.rubiesText = addAmount(frame, "Rubies", "ruby", -230, palette::white);
            exchange.coinsText = addAmount(frame, "Coins", "coins", 230, palette::gold);
            // Hidden until the Change clip switches it on, so that at first the player sees just
            // the rubies.
            popIn(*frame.find("Coins")).setActive(false);
            pulse(iconImage(frame, "right", middle({0, 40}, Vec2(110))).object(), 0.12F);
            // Also starts hidden, so the exchange cannot be accepted before the ShowAccept state.
            popIn(button(frame, calls("Accept", exchange, &GuiRubiesXCoins::Accept), bottom({0, 150}, {520, 170}),
                         {.textId = "rate_ok"}))
                .setActive(false);
            // Added once the children that its clips name exist. GuiRubiesXCoins gets the handle
            // because the controller does not move on by itself.
            exchange.anim = root.add<Animator>(rubyMoves());
          }};
}

}  // namespace trevant::screens
