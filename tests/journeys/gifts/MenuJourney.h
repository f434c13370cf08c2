#pragma once

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/ui/Pointer.h"
#include "game/progress/catalogue/MyStore.h"
#include "support/GameTest.h"

namespace trevant {

/// A player past the tutorial, on the way to the main menu.
class MenuJourney : public GameTest {
 protected:
  void reachMenu() {
    prefs().setInt("TutorialFinishedAndroid", 1);
    play("tap Continue\nuntil GuiMainMenu");
  }

  static int coins() { return MyStore::Instance()->FindCoin()->count(); }
  static bool shows(std::string_view text) { return std::ranges::count(visibleTexts(), text) > 0; }
};

}  // namespace trevant
