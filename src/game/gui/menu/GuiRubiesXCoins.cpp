/*
 * Converts the waiting rubies and saves the result as soon as the screen starts. The messages that
 * arrive later only play the count and the animations, so closing the screen early costs the
 * player nothing.
 */
#include "game/gui/menu/GuiRubiesXCoins.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/gui/CountUp.h"
#include "game/progress/catalogue/MyStore.h"

namespace trevant {
namespace {

constexpr float countRate = 0.5F;
// The largest amount whose worth in coins still fits an int. With 32 bits, 2147483647 / 500 gives
// 4294967 rubies, or 2147483500 coins.
constexpr int mostRubies = std::numeric_limits<int>::max() / GuiRubiesXCoins::coinsPerRuby;

}  // namespace

GuiRubiesXCoins::GuiRubiesXCoins() {
  onMessage("StartTextUpdates", [this] { StartTextUpdates(); });
  onMessage("ChangeRubies", [this] { ChangeRubies(); });
}

void GuiRubiesXCoins::start() {
  // A negative entry counts as none, and the upper limit keeps the product below from overflowing.
  rubiesQuantity = std::clamp(prefs().getInt(MyStore::keyRubiesToCoins), 0, mostRubies);
  coinsQuantity = rubiesQuantity * coinsPerRuby;
  // First, so that the save below commits the coins and the emptied key together.
  prefs().setInt(MyStore::keyRubiesToCoins, 0);
  MyStore::Instance()->earnCoins(coinsQuantity);
  MyStore::Instance()->Save();
  rubiesText->text = std::to_string(rubiesQuantity);
  coinsText->text = std::to_string(coinsQuantity);
}

void GuiRubiesXCoins::StartTextUpdates() {
  const auto show = [this](float fraction) {
    // Both texts follow the same fraction, so the coins rise from 0 as the rubies fall to 0.
    coinsText->text = groupedNumber(countedValue(0, coinsQuantity, fraction));
    rubiesText->text = groupedNumber(countedValue(rubiesQuantity, 0, fraction));
  };
  startRoutine(countUp(countRate, show, [this] {
    title->SetIdString("removing_rubies_havewon");
    anim->play("ShowAccept");
  }));
}

void GuiRubiesXCoins::ChangeRubies() { anim->play("Change"); }

void GuiRubiesXCoins::Accept() { destroy(object()); }

}  // namespace trevant
