/*
 * Gives the store tests their start: a chosen coin balance is saved, the main menu reached and the
 * stores opened, after which balances and labels can be read back. Call reachMenuWith before
 * openStores, whose tap needs the main menu.
 */
#pragma once

#include <algorithm>

#include "drive/ScreenTour.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "game/progress/catalogue/MyStore.h"
#include "support/GameTest.h"

namespace trevant {

/// A player past the tutorial, with no gift due, who goes shopping.
class StoreJourney : public GameTest {
 protected:
  static constexpr int unbeatableScore = 1'000'000;

  void reachMenuWith(int coinBalance) {
    saveSeasonedPlayer(unbeatableScore);
    prefs().setString("crrycoinStock", std::to_string(coinBalance));
    reachMainMenu(driver);
  }
  void openStores() { play("tap SelectCharacter\nuntil character1"); }

  static int coins() { return MyStore::Instance()->FindCoin()->count(); }
  // The named object must exist and have a Text below it.
  static std::string textOf(std::string_view name) { return Driver::find(name)->getInChildren<Text>()->text; }
  static bool shows(std::string_view text) { return std::ranges::count(visibleTexts(), text) > 0; }
};

}  // namespace trevant
