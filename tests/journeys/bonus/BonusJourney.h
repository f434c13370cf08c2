#pragma once

#include "engine/io/Prefs.h"
#include "game/run/PrefabsList.h"
#include "game/run/bonus/ABonus.h"
#include "game/run/bonus/ManagerBonusStage.h"
#include "game/run/character/ReadControls.h"
#include "support/RunTest.h"

namespace trevant {

class BonusJourney : public RunTest {
 protected:
  static void skipTutorial() { prefs().setInt(Common::keyBonusTutorialFinished, 1); }

  /// Puts a stage's entrance just ahead and runs into it; the transition has begun on return.
  void reachEntrance(eTypeBonusStage stage) {
    using enum eTypeSurpriseBonus;
    const auto type = stage == eTypeBonusStage::bonusChina ? pogoBonusChina : entranceBonusDowntown;
    instantiate(game().getPrefabsList()->getSurpriceBonus(type), {.position = Vec3(0, 0, position().z + 20)});
    driver.waitFor([] { return game().IsBonus(); }, 5, "the entrance");
  }

  /// Goes on until the stage has been built, from that layout when one is named.
  void enter(eTypeBonusStage stage, std::string_view layout = {}) {
    reachEntrance(stage);
    if (!layout.empty()) {
      std::erase_if(findOfType<ManagerBonusStage>()->bonusStage, [&](const auto& each) { return each.id != layout; });
    }
    driver.waitFor(
        [this] {
          if (!ABonus::current()) leftAtZ = position().z;
          return bool(ABonus::current());
        },
        5, "the stage");
  }

  /// The run goes on where it was left, and can be steered and lost.
  void expectBackInTheRun(std::string_view card) {
    driver.waitFor([] { return !game().IsBonus(); }, 60, "the stage's end");
    EXPECT_NEAR(position().z, leftAtZ, 3);
    play(fmt::format("until {} 2\nuntil GuiHud 4\nwait 0.3", card));
    EXPECT_EQ(game().GameState, eGameState::play);
    EXPECT_EQ(gameTime().scale, Common::cTimeScale);
    play("swipe left\nwait 1");
    EXPECT_LT(position().x, -2);
    EXPECT_NEAR(position().z - camera().position().z, 10, 1);
    crash();
  }

  float leftAtZ = 0;
};

}  // namespace trevant
