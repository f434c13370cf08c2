/*
 * Checks how the main menu and the screens above it open, close and follow one another, and when
 * the game asks to quit. Saved values that a screen reacts to on arrival are written before the
 * menu is reached. The rating tests share a fixture that brings a run to its end with enough runs
 * counted for the prompt.
 */
#include "ScreensTest.h"
#include "engine/io/Files.h"
#include "game/progress/Configuration.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

using MenuTest = ScreensTest;

TEST_F(MenuTest, TheBackKeyClosesOnlyTheScreenOnTopAndAtLastQuits) {
  reachMenu();
  // With the pop-up on, the first press on the bare menu opens GuiAdsNative and the second closes
  // it again. Quitting takes the Yes button.
  ServerParameters::Instance()->ShowExitPopup = true;
  for (const char* button : {"FreeCoins", "ShowMissions", "Settings", "OnLeaderboardButtonClick"}) {
    driver.tap(button);
    play("wait 0.5\nback\nwait 0.5");
    EXPECT_EQ(openScreens(), "GuiMainMenu") << button;
  }
  play("back");
  EXPECT_EQ(openScreens(), "GuiMainMenu GuiAdsNative");
  play("back\nwait 0.2");
  EXPECT_EQ(openScreens(), "GuiMainMenu");
  EXPECT_FALSE(app->quitRequested());
  play("back\ntap YesButtonOnClick");
  EXPECT_TRUE(app->quitRequested());
}

TEST_F(MenuTest, WithoutTheExitPopUpTheBackKeyQuitsAtOnce) {
  reachMenu();
  ServerParameters::Instance()->ShowExitPopup = false;
  play("back");
  EXPECT_TRUE(app->quitRequested());
}

TEST_F(MenuTest, RubiesAreCreditedAtOnceAndOnlyOnceAndTheGiftWaitsItsTurn) {
  // reachMenu is not used here, because the due gift and the rubies must be saved before the menu
  // opens.
  saveSeasonedPlayer(10);
  prefs().erase("DailyRewardTime");
  prefs().setInt(MyStore::keyRubiesToCoins, 3);
  reachMainMenu(driver);
  frames(2);
  EXPECT_EQ(openScreens(), "GuiMainMenu GuiRubiesXCoins");
  // The saved 3 has become 1500 coins, 500 for each, before Accept is tapped.
  EXPECT_EQ(coins(), 1500);
  play("until Accept");
  EXPECT_TRUE(shows("1.500"));
  // The gift does not have to follow Accept directly: it is awaited after a visit to the missions
  // and back.
  play("tap Accept\ntap ShowMissions\ntap MainMenu\nuntil GuiDailyGift 1");
  EXPECT_EQ(prefs().getInt(MyStore::keyRubiesToCoins), 0);
}

TEST_F(MenuTest, TheStoresSceneIsNoDeadEnd) {
  reachMenu();
  for (const char* script : {"until GuiUnlockCharacter 1\ntap Play\nuntil GuiCharacterSelection2 1\nwait 1\nback",
                             "until GuiUnlockCharacter 1\nback"}) {
    game().changeGui("GuiUnlockCharacter");
    play(script);
    play("until GuiMainMenu 1");
  }
  // A name that matches no screen still closes the menu, which must then return by itself.
  game().changeGui("NoSuchScreen");
  play("gone GuiMainMenu 1\nuntil GuiMainMenu 1");
}

class RateTest : public ScreensTest {
 protected:
  void reachRatePopUp() {
    reachMenu();
    startRun();
    // The prompt is due after a few runs.
    for (int run = 0; run < 20; ++run) Configuration::Instance()->addGameRun();
    loseRun();
    play("gone GuiContinue 9\ntap MainMenu\nuntil GuiRate 1");
  }
};

TEST_F(RateTest, FewStarsNeverLeadToTheStore) {
  reachRatePopUp();
  // The OK button is missing until a star is chosen. Three stars lead to thanks, and four, in the
  // next test, to the question about rating.
  EXPECT_FALSE(Driver::find("ButtonOkGuiStarsOnClick"));
  play("tap onStar3\ntap ButtonOkGuiStarsOnClick\nuntil ButtonYesThanksOnClick 1\nback\nuntil GuiMainMenu 1");
  EXPECT_EQ(Configuration::Instance()->getPlayerLikeGame(), ePlayerLikeState::noshowed);
}

TEST_F(RateTest, WhoHasRatedIsNotAskedAgain) {
  reachRatePopUp();
  play("tap onStar4\ntap ButtonOkGuiStarsOnClick\ntap ButtonYesRateOnClick\nuntil GuiMainMenu 1");
  EXPECT_EQ(Configuration::Instance()->getPlayerLikeGame(), ePlayerLikeState::rated);
  // 50 more runs are well past the 20 that brought the prompt before, so reaching the menu
  // directly shows that the rating is remembered.
  for (int run = 0; run < 50; ++run) Configuration::Instance()->addGameRun();
  startRun();
  loseRun();
  play("gone GuiContinue 9\ntap MainMenu\nuntil GuiMainMenu 1");
}

}  // namespace
}  // namespace trevant
