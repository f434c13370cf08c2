#pragma once

#include "drive/ScreenTour.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Pointer.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Game.h"
#include "support/GameTest.h"

namespace trevant {

/// The whole game, for a player who knows it.
class ScreensTest : public GameTest {
 protected:
  /// No run of these tests beats it.
  static constexpr int highScore = 900'000;

  void reachMenu(int bestScore = highScore) {
    saveSeasonedPlayer(bestScore);
    reachMainMenu(driver);
    MyStore::Instance()->FindRevives()->stock = 0;
  }
  void startRun() { play("tap Play\nuntil GuiHud"); }
  /// Nobody steers, so the first obstacle in the middle lane ends the run.
  void loseRun() { play("until GuiContinue 180"); }

  static Game& game() { return *Game::Instance(); }
  static int coins() { return MyStore::Instance()->FindCoin()->count(); }
  static void collect(ePowerUpType type, int count = 1) {
    for (int i = 0; i < count; ++i) game().setCollectableCollided(type, {});
  }
  /// The open screens, oldest first, with a space between.
  static std::string openScreens() {
    std::string names;
    for (const auto& screen : findAllByTag("Gui")) {
      names += (names.empty() ? "" : " ") + screen->name().substr(0, screen->name().rfind("(Clone)"));
    }
    return names;
  }
  static bool shows(std::string_view text) { return std::ranges::count(visibleTexts(), text) > 0; }
};

}  // namespace trevant
