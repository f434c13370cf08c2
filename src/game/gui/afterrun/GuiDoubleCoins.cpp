/*
 * Counts the run's coins up to their multiplied number when a clip's message arrives. The original
 * number is taken in awake and the target computed in start, so the count must begin after both.
 * When it ends, the game-over screen, if found, refreshes its figures.
 */
#include "game/gui/afterrun/GuiDoubleCoins.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/gui/CountUp.h"
#include "game/gui/afterrun/GuiGameOver.h"
#include "game/run/Game.h"

namespace trevant {
namespace {

/// The flourish begins just before the count ends.
constexpr float flourishFrom = 0.94F;

}  // namespace

GuiDoubleCoins::GuiDoubleCoins() {
  onMessage("startCount", [this] { startCount(); });
}

void GuiDoubleCoins::awake() { coinsOriginal = Game::Instance()->getCoinsCount(); }

void GuiDoubleCoins::start() {
  // Without coins the target stays 0.
  if (coinsOriginal > 0) coinsDouble = coinsOriginal * Game::Instance()->getRewardMultiplerCoins();
  text_coins->text = std::to_string(coinsOriginal);
}

void GuiDoubleCoins::startCount() {
  const auto show = [this](float fraction) {
    text_coins->text = groupedNumber(countedValue(coinsOriginal, coinsDouble, fraction));
    if (fraction > flourishFrom) animatorDoubleCoins->play("Animate");
  };
  // With 99 coins the count takes one second, with 100 it takes two.
  startRoutine(countUp(countRate(coinsOriginal), show, [] {
    if (const auto gameOver = findOn<GuiGameOver>("GuiGameOver(Clone)")) gameOver->SetTexts();
  }));
}

GuiDoubleCoinsConnect::GuiDoubleCoinsConnect() {
  onMessage("Startcount", [this] { Startcount(); });
}

void GuiDoubleCoinsConnect::Startcount() { object().getInParents<GuiDoubleCoins>()->startCount(); }

}  // namespace trevant
