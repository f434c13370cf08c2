/*
 * Builds three small overlays: a doubled-coins display and two waiting notices with a spinner.
 * Both notices come from one helper that hands back the spinner's picture, and the caller decides
 * what turns it: a screen component that receives the picture and a speed, or a component placed
 * on the picture itself. The coin display is moved by two things, an Animator on its root and a
 * clip on its content group.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/run/RunScreens.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "game/gui/afterrun/GuiDoubleCoins.h"
#include "game/gui/widgets/SmallWidgets.h"
#include "game/gui/widgets/Spinners.h"

namespace trevant::screens {
namespace {

using namespace kit;

// One full turn takes 360 / 300 = 1.2 seconds; the sign sets the direction.
constexpr float waitDegreesPerSecond = -300;

/// A plate that blocks all touches, with a spinner's picture on it that the caller turns.
Object& addWaitNotice(Object& root, std::string textId) {
  popUp(root, order::notice).screen = false;
  Object& plate = popIn(card(root, "Notice", middle({}, {700, 220}), Tone::navy));
  label(plate, "Text", std::move(textId), inset(210, 30, 40, 20), {.size = 64});
  return iconImage(plate, "spinner", left({120, 5}, Vec2(130))).object();
}

ControllerPtr countMoves() {
  // Static, so repeated displays share one controller. No transition is listed, so neither state
  // leads to the other and "Animate" has to be entered by name.
  static const ControllerPtr controller = share(AnimatorController{
      .name = "DoubledCoins",
      .states = {{"Counting"},
                 {"Animate", share(AnimationClip("Animate", 0.4F)
                                       .scale("Coins", {{0, Vec3(1)}, {0.15F, Vec3(1.25F)}, {0.4F, Vec3(1)}}))}}});
  return controller;
}

}  // namespace

Template doubledCoinsDisplay() {
  return {"GuiDoubleCoins", [](Object& root) {
            // The event comes at 0.35 of 0.4 seconds, when the entrance is nearly over.
            static const ClipPtr entrance = share(AnimationClip("Enter", 0.4F).event(0.35F, "Startcount"));
            overlay(root, order::popUp);
            auto& display = root.add<GuiDoubleCoins>();
            display.animatorDoubleCoins = root.add<Animator>(countMoves());

            Object& content = popIn(group(root, "Content", middle({}, Vec2(800))));
            content.add<GuiDoubleCoinsConnect>();
            content.add<ClipPlayer>().addClip(entrance).playAutomatically = true;
            rays(content, fill());
            iconImage(content, "multiplier", middle({0, 190}, Vec2(220)));
            display.text_coins = coinCounter(content, middle({}, {460, 140}));
          }};
}

Template waitingForAd() {
  return {"GuiWaitingShowAd", [](Object& root) {
            Object& ring = addWaitNotice(root, "waiting_ad_text");
            auto& wait = root.add<GuiWaitingShowAd>();
            wait.m_LoadingIcon = ring;
            wait.m_Speed = waitDegreesPerSecond;
          }};
}

Template savingNotice() {
  return {"GuiSaving", [](Object& root) {
            addWaitNotice(root, "saving_text").add<IconRotate>();
            root.add<GuiSaving>();
          }};
}

}  // namespace trevant::screens
