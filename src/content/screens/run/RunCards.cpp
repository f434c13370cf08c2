/*
 * Builds the cards laid over a run: the countdown and the title, success and failure cards of the
 * bonus stage. The three bonus cards share a helper that sets how long the card lives, fits the
 * fade to that time and returns a group for the caller to fill. The countdown has no such fade; it
 * hands three inactive badges and one clip to its component.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/run/Clips.h"
#include "content/screens/run/RunScreens.h"
#include "engine/animation/ClipPlayer.h"
#include "game/gui/hud/GuiCountDown.h"
#include "game/gui/hud/GuiStartBonusStage.h"
#include "game/gui/layout/ScreenFitting.h"

namespace trevant::screens {
namespace {

using namespace kit;

/// While a card is up the player may have no HUD and so no control: they are brief.
constexpr float titleSeconds = 2;
constexpr float finishSeconds = 1.4F;

ClipPtr numberClip() {
  // Moves the dial around the badges, so one clip serves all three digits. Played once per digit
  // it takes a second: it springs from 0.4 to full size by 0.45 and then shrinks slightly.
  static const ClipPtr clip = share(
      AnimationClip("Number", 1).scale("Dial", {{0, Vec3(0.4F), Ease::overshoot}, {0.45F, Vec3(1)}, {1, Vec3(0.92F)}}));
  return clip;
}

/// A card high above the street that fades just before its time is up.
Object& addCard(Object& root, float seconds, bool finished) {
  overlay(root);
  root.add<BonusFrame>();
  auto& gui = root.add<GuiStartBonusStage>();
  // The component and the clip below get the same duration, so the card is gone just as its time
  // ends. With 1.4 seconds the fade runs from 1.15 to 1.4; a duration under 0.25 would put a key
  // before zero.
  gui.secondsActive = seconds;
  gui.finished = finished;

  // The fade finds this group by the name "Card" and needs its CanvasGroup. The entrance goes on
  // an inner group, so the two do not act on the same object.
  Object& fading = group(root, "Card", anchored({0.5F, 0.76F}, {}, {1000, 400}));
  fading.add<CanvasGroup>();
  const AnimationClip leave =
      AnimationClip("Leave", seconds).property("Card", setOpacity, {{seconds - 0.25F, 1}, {seconds, 0}});
  root.add<ClipPlayer>().addClip(share(leave)).playAutomatically = true;
  return popIn(group(fading, "Content"));
}

}  // namespace

Template countDown() {
  return {"GuiCountDown", [](Object& root) {
            overlay(root);
            auto& gui = root.add<GuiCountDown>();
            gui._animation = numberClip();
            root.add<ClipPlayer>().addClip(gui._animation);

            // Above the horizon: the player needs this time to read the street.
            label(root, "Caption", "countdown_text", top({0, -150}, {900, 130}), {.size = 96});
            Object& dial = group(root, "Dial", top({0, -385}, Vec2(330)));
            // The list starts with the lowest digit: entry 0 is a green 1, entry 2 a red 3. The
            // badges fill the same dial, so they start inactive and are to be shown one at a time.
            for (int digit = 1; const char* badge : {"green", "orange", "red"}) {
              Object& number =
                  image(dial, "Number", loadSprite(fmt::format("screens/badge-{}.svg", badge)), fill()).object();
              text(number, "Digit", std::to_string(digit++), middle({-6, 0}, Vec2(300)),
                   {.size = 190, .color = palette::ink});
              gui._numbers.emplace_back(chime(number, "tick").setActive(false));
            }
          }};
}

Template bonusTitleCard() {
  return {
      "guiStartBonusStage", [](Object& root) {
        Object& content = addCard(root, titleSeconds, false);
        rays(content, middle({}, Vec2(1000)));
        sparkles(content, fill(-40));
        // The opener names the district in the first label.
        ribbon(content, "text_china_town", middle({0, -70}, {860, 170}), Tone::red);
        label(content, "Heading", "bonus_title", middle({0, 90}, {960, 160}), {.size = 124, .color = palette::gold});
      }};
}

Template bonusWonCard() {
  return {"guiFinishBonusStage", [](Object& root) {
            Object& content = addCard(root, finishSeconds, true);
            rays(content, middle({}, Vec2(1000)));
            sparkles(content, fill(-40));
            // The outer stars stand at x -190 and 190, tilted 16 degrees away from the middle; the
            // larger middle star is built last and stands 40 higher. The entrance values are 0.15,
            // 0.25 and 0.35 from left to right, which staggers them in that order.
            for (const float side : {-1.0F, 1.0F, 0.0F}) {
              const Anchoring place = middle({side * 190, side == 0 ? 120 : 80}, Vec2(side == 0 ? 230 : 170));
              popIn(iconImage(content, "star", place).object().setLocalEuler({0, 0, side * -16}), 0.25F + side * 0.1F);
            }
            ribbon(content, "bonus_complete", middle({0, -80}, {940, 170}), Tone::green);
          }};
}

Template bonusFailedCard() {
  return {"guiFinishFailedBonusStage", [](Object& root) {
            // Passes true just as the success card does: the flag says that the stage is over, not
            // that it was won.
            Object& content = addCard(root, finishSeconds, true);
            ribbon(content, "bonus_failed", middle({0, 30}, {860, 170}), Tone::purple);
            label(content, "Comfort", "bonus_keep_running", middle({0, -95}, {900, 100}), {.size = 68});
          }};
}

}  // namespace trevant::screens
