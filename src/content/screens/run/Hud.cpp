/*
 * Builds the display shown during a run: scores and pause button above, power-up signs and board
 * count below, and the mission banner. The root carries the animator, the controls and the GUI
 * components, whose fields the helpers fill with handles to the widgets. The clips find their
 * targets by child name, so names such as "Top", "Bottom" and "Star0" must agree between clip and
 * layout. Controllers and clips are built once and shared by all instances. The list of fading
 * parts is gathered last, since it reads handles set by the other helpers.
 */
#include <cmath>

#include "content/screens/kit/Kit.h"
#include "content/screens/run/Clips.h"
#include "content/screens/run/RunScreens.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/gui/hud/GuiHud.h"
#include "game/gui/hud/LabelsHud.h"
#include "game/gui/widgets/SmallWidgets.h"
#include "game/run/character/ReadControls.h"

namespace trevant::screens {
namespace {

using namespace kit;

// Shared by the clip and the template, so that each star's track has a child to move.
constexpr int burstStars = 7;
constexpr float burstSeconds = 0.8F;
constexpr Vec2 indicatorSize{170, 170};

// The arguments are shares of being shown, 0 for away and 1 for in place. For "Show", from 0 to 1,
// the top part comes down from 420 to 0 while the bottom part's opacity rises from 0 to 1; "Hide"
// runs the same way back.
ClipPtr slide(std::string name, float from, float to) {
  constexpr float seconds = 0.3F;
  constexpr float travel = 420;
  return share(AnimationClip(std::move(name), seconds)
                   .property("Top", setAnchoredY, {{0, travel * (1 - from), Ease::out}, {seconds, travel * (1 - to)}})
                   .property("Bottom", setOpacity, {{0, from}, {seconds, to}}));
}

// A trigger stays set until a transition takes it, so each state also takes the trigger that leads to itself.
ControllerPtr hudMoves() {
  // Example: a second "Show" sent while the Show clip plays waits until Shown, whose loop to
  // itself takes it. Left set, it would bring the display back right after the next "Hide". The
  // transitions without a trigger leave when their clip has played to its end.
  static const ControllerPtr controller = share(AnimatorController{
      .name = "Hud",
      .states = {{"Hidden"}, {"Show", slide("Show", 0, 1)}, {"Shown"}, {"Hide", slide("Hide", 1, 0)}},
      .transitions = {{"Hidden", "Show", {{"Show"}}, 0},
                      {"Hide", "Show", {{"Show"}}, 0},
                      {"Show", "Shown", {}, 0, 1},
                      {"Shown", "Shown", {{"Show"}}, 0},
                      {"Hide", "Hidden", {}, 0, 1},
                      {"Hidden", "Hidden", {{"Hide"}}, 0},
                      {"Show", "Hide", {{"Hide"}}, 0},
                      {"Shown", "Hide", {{"Hide"}}, 0}}});
  return controller;
}

// Two swells, the second weaker, that end at scale 1 so the score is left at its normal size. The
// player in addScores is not set to start by itself.
ClipPtr recordFlourish() {
  static const ClipPtr clip = share(
      AnimationClip("BestScore", 0.9F)
          .scale("", {{0, Vec3(1)}, {0.15F, Vec3(1.18F)}, {0.3F, Vec3(1)}, {0.5F, Vec3(1.14F)}, {0.9F, Vec3(1)}}));
  return clip;
}

ClipPtr burstClip() {
  static const ClipPtr clip = [] {
    AnimationClip burst("Burst", burstSeconds);
    for (int i = 0; i < burstStars; ++i) {
      const std::string star = fmt::format("Star{}", i);
      const float angle = 2 * pi * static_cast<float>(i) / burstStars;
      // Even stars fly 1.1 units and odd ones 0.7, spread evenly round the circle: star 0 goes to
      // (1.1, 0) and star 1 to a point 0.7 away at about 51 degrees. As the count is odd, stars 6
      // and 0 are neighbours that both fly far.
      const Vec3 end = Vec3(std::cos(angle), std::sin(angle), 0) * (i % 2 == 0 ? 1.1F : 0.7F);
      burst.position(star, {{0, Vec3(0), Ease::out}, {burstSeconds, end}})
          .rotation(star, {{0, Vec3(0), Ease::linear}, {burstSeconds, {0, 0, 170}}})
          .scale(star, {{0, Vec3(0)}, {0.2F, Vec3(1)}, {burstSeconds, Vec3(0)}});
    }
    // The event comes at the very end, when the stars have shrunk back to 0, so a removal then
    // cuts nothing visible short.
    return share(std::move(burst.event(burstSeconds, "DeleteOnFinishAnim")));
  }();
  return clip;
}

Template starBurst() {
  return {"Stars", [](Object& root) {
            root.setLayer(layers::Gui).add<StarsAnimController>();
            for (int i = 0; i < burstStars; ++i) {
              // The scale starts at 0 like the clip's first key, so no full-sized star shows
              // before the clip takes hold.
              root.child(fmt::format("Star{}", i)).setLocalScale(0).add<SpriteRenderer>(icon("star")).size =
                  Vec2(0.36F);
            }
            auto& player = root.add<ClipPlayer>().addClip(burstClip());
            player.playAutomatically = true;
            player.unscaledTime = true;
          }};
}

void addScores(Object& bar, LabelsHud& labels) {
  Object& score = well(bar, "Score", topRight({-250, -95}, {440, 112}));
  score.add<ClipPlayer>().addClip(recordFlourish());
  labels._labelDistance =
      text(score, "Distance", "0", inset(60, 0, 30, 0), {.size = 78, .anchor = TextAnchor::middleRight});
  Object& multiplier = card(bar, "Multiplier", topRight({-490, -95}, {140, 104}), Tone::purple);
  labels._labelMultiplier = text(multiplier, "Level", "x1", inset(16, 12, 16, 0), {.size = 54, .color = palette::gold});
  labels._labelCoinsCount = coinCounter(bar, topRight({-170, -215}, {280, 88}));
  labels._labelBestScore = counter(bar, "Best", "crown", topRight({-170, -315}, {280, 72}), palette::sky);
}

// Slots stack upwards from the corner: centres at 290, 480 and so on, which leaves 20 units
// between signs 170 high.
Anchoring slotPlace(std::size_t slot) { return bottomLeft({115, 290 + 190 * static_cast<float>(slot)}, indicatorSize); }

Text& addIndicator(Object& parent, GuiHud::Indicator& indicator, std::string name, std::string_view picture,
                   const SpritePtr& badge) {
  // Each sign is built inactive and at slot 0, so two signs shown without moving one would lie on
  // top of each other.
  Object& sign = popIn(group(parent, std::move(name), slotPlace(0))).setActive(false);
  indicator.object = sign;
  indicator.cocarda = image(sign, "Badge", badge, fill());
  iconImage(sign, picture, middle({}, Vec2(104)));
  return text(sign, "Timer", "0", bottomRight({-6, 26}, {110, 80}), {.size = 62});
}

void addPowerUps(Object& corner, GuiHud& gui, LabelsHud& labels) {
  for (std::size_t slot = 0; slot < GuiHud::slotCount; ++slot) {
    // Empty groups that mark places. They share the signs' parent and anchoring, so a slot's
    // position fits a sign unchanged.
    gui.PWPPositions.at(slot) = group(corner, "Slot", slotPlace(slot));
  }
  gui.SpriteCocardaGreen = loadSprite("screens/badge-green.svg");
  gui.SpriteCocardaOrange = loadSprite("screens/badge-orange.svg");
  gui.SpriteCocardaRed = loadSprite("screens/badge-red.svg");
  const SpritePtr& badge = gui.SpriteCocardaGreen;
  labels._labelMagnetTimer = addIndicator(corner, gui.PWPMagnet, "Magnet Sign", "magnet", badge);
  labels._labelShoesTimer = addIndicator(corner, gui.PWPShoes, "Shoes Sign", "shoes", badge);
  labels._labelMultiplierTimer = addIndicator(corner, gui.PWPMultiplier, "Multiplier Sign", "multiplier", badge);
  labels._labelBoardTimer = addIndicator(corner, gui.PWPBoard, "Board Sign", "board", badge);
  labels._labelBoards = counter(corner, "Boards", "board", bottomLeft({160, 110}, {220, 88}));
}

// Must run after addScores and addPowerUps, which set these labels. A number's picture is looked
// up as "Icon" beside it; where there is none, just the number is listed.
void chooseFading(GuiHud& gui, const LabelsHud& labels) {
  for (const auto& number : {labels._labelDistance, labels._labelMultiplier, labels._labelCoinsCount,
                             labels._labelBestScore, labels._labelBoards}) {
    gui.txtToFade.push_back(number);
    if (const Handle<Object> picture = number->object().parent()->find("Icon")) {
      gui.sprToFade.push_back(picture->get<Image>());
    }
  }
}

}  // namespace

Template hud() {
  return {"GuiHud", [](Object& root) {
            screen(root);
            // Unscaled time lets the display slide in and out even while game time is stopped.
            root.add<Animator>(hudMoves()).unscaledTime = true;
            root.add<ReadControls>();
            auto& gui = root.add<GuiHud>();
            auto& labels = root.add<LabelsHud>();
            labels.starBurst = starBurst();

            Object& bar = group(root, "Top");
            gui.btn_pause =
                iconButton(bar, calls("setPause", gui, &GuiHud::setPause), topLeft({105, -110}, {140, 150}), "pause");
            addScores(bar, labels);
            Object& corner = group(root, "Bottom");
            // The slide clips set the opacity of "Bottom" through this group and would have
            // nothing to write to without it.
            corner.add<CanvasGroup>();
            addPowerUps(corner, gui, labels);
            chooseFading(gui, labels);
            // Hangs on the root rather than on "Top" or "Bottom", so the slides neither move nor
            // fade the banner.
            addMissionBanner(root);
          }};
}

}  // namespace trevant::screens
