/*
 * Drives the HUD from the state of Game: each update settles the tutorial's hold on the pause
 * button, moves the fade-in on, reads the back key and then matches the power-up indicators to
 * their timers. PWPSActive and each indicator's slot together record who holds which place, and
 * only switchOn and switchOff change them. Pausing destroys the HUD, so play needs a new one
 * afterwards.
 */
#include "game/gui/hud/GuiHud.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"

namespace trevant {
namespace {

constexpr float fadeInSeconds = 5;
/// A badge is green, orange and red for a third of the time each.
constexpr int badgeSteps = 3;

}  // namespace

void GuiHud::awake() {
  if (!Configuration::Instance()->getTutorialFinished()) activeTutorial();
  for (const auto& image : sprToFade) image->color.a = 0;
  for (const auto& text : txtToFade) text->color.a = 0;
}

void GuiHud::update() {
  const eGameState state = Game::Instance()->GameState;
  // GuiTutorial::finish only sets the state to play; this is where the pause button comes back
  // after it.
  if (OnTutorial && !btn_pause->activeSelf() && state == eGameState::play) disableTutorial();
  fadeIn();
  // A HUD that a loss has just closed must not pause the lost run.
  if (backKeyReleased(*this) && state != eGameState::tutorial && !object().doomed()) setPause();
  updateIndicators();
}

void GuiHud::showHud() { object().get<Animator>()->setTrigger("Show"); }

void GuiHud::hideHud() { object().get<Animator>()->setTrigger("Hide"); }

void GuiHud::setPause() {
  Game::Instance()->setPause();
  destroy(object());
}

void GuiHud::activeTutorial() {
  OnTutorial = true;
  btn_pause->setActive(false);
}

void GuiHud::disableTutorial() {
  OnTutorial = false;
  btn_pause->setActive(true);
}

void GuiHud::fadeIn() {
  if (accumTime >= 1) return;
  // The blend starts from the present colour, not from the first one, so the fade runs ahead of
  // accumTime: weights of 0.1 and then 0.2 already give an alpha of 0.28.
  for (const auto& image : sprToFade) image->color = blend(image->color, Color(1), accumTime);
  for (const auto& text : txtToFade) text->color.a = blend(text->color.a, 1.0F, accumTime);
  accumTime += gameTime().delta() / fadeInSeconds;
}

void GuiHud::updateIndicators() {
  struct PowerUp {
    Indicator& indicator;
    float timer;
    float longest;
  };
  const Game& game = *Game::Instance();
  // In the order in which they take slots.
  const std::array powerUps{
      PowerUp{PWPMagnet, game.getMagnetTimer(), game.UpgradedMaxMagnetTimer},
      PowerUp{PWPShoes, game.getShoesTimer(), game.UpgradedMaxShoesTimer},
      PowerUp{PWPMultiplier, game.getScoreMultiplierTimer(), game.UpgradedMaxScoreMultiplierTimer},
      PowerUp{PWPBoard, game.getBoardTimer(), game.UpgradedMaxBoardTimer},
  };
  // All slots are freed before any is taken. If the board leaves slot 0 in the frame in which the
  // magnet starts, the magnet gets slot 0; in a single pass it would look before the board had
  // left.
  for (const PowerUp& powerUp : powerUps) {
    if (powerUp.timer <= 0) switchOff(powerUp.indicator);
  }
  for (const PowerUp& powerUp : powerUps) {
    if (powerUp.timer <= 0) continue;
    switchOn(powerUp.indicator);
    colourBadge(*powerUp.indicator.cocarda, powerUp.timer, powerUp.longest);
  }
}

void GuiHud::switchOff(Indicator& indicator) {
  // A hidden indicator keeps its old slot number, which another may hold by now. Without this
  // check it would free that slot in every frame.
  if (!indicator.object->activeSelf()) return;
  PWPSActive.at(indicator.slot) = false;
  indicator.object->setActive(false).setPosition({});
}

void GuiHud::switchOn(Indicator& indicator) {
  const auto free = std::ranges::find(PWPSActive, false);
  if (indicator.object->activeSelf() || free == PWPSActive.end()) return;
  *free = true;
  indicator.slot = static_cast<std::size_t>(free - PWPSActive.begin());
  // colourBadge never turns a red badge orange, so a badge left red by the last use has to start
  // afresh.
  indicator.cocarda->sprite = SpriteCocardaGreen;
  indicator.object->setActive(true).setPosition(PWPPositions.at(indicator.slot)->position());
}

void GuiHud::colourBadge(Image& badge, float timer, float longest) const {
  // The division drops the fraction: a longest time of 20 gives 6, so green lasts above 12 and red
  // starts at 6. A green badge passes through orange for at least one update, even when the timer
  // is already in the last third.
  const int third = static_cast<int>(longest) / badgeSteps;
  if (timer > static_cast<float>(2 * third)) {
    badge.sprite = SpriteCocardaGreen;
  } else if (badge.sprite != SpriteCocardaOrange && badge.sprite != SpriteCocardaRed) {
    badge.sprite = SpriteCocardaOrange;
  } else if (timer <= static_cast<float>(third)) {
    badge.sprite = SpriteCocardaRed;
  }
}

}  // namespace trevant
