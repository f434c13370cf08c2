/*
 * Drives the game from a lost run through the offer to continue, the prize and record screens and
 * the game over screen, down to the menu or a new run. The tests steer which screens come by what
 * they set up first: revives in stock, a best score to beat, a collected surprise or the ads
 * setting. They then tap buttons or press the back key and compare the open screens, the texts and
 * the coin balance. Balances are read before a step that pays, so the checks are on differences.
 */
#include "ScreensTest.h"
#include "content/screens/run/RunScreens.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/gui/CountUp.h"
#include "game/gui/afterrun/GuiContinue.h"
#include "game/gui/afterrun/GuiGameOver.h"
#include "game/services/ads/PnAds.h"

namespace trevant {
namespace {

using AfterRunTest = ScreensTest;

TEST_F(AfterRunTest, OnlyAWatchedVideoOrAReviveContinuesTheRun) {
  reachMenu();
  startRun();
  loseRun();
  frames(1);
  // Above 7.5 seconds the countdown has hardly begun. No revive is offered, because reachMenu
  // leaves none in stock.
  EXPECT_TRUE(findOfType<GuiContinue>()->secondsLeft() > 7.5F && !Driver::find("ReviveOnClick"));
  std::vector<std::string> buttons;
  // Hidden buttons are included, so the revive button is listed although it is not on offer.
  for (const auto& button : findOfType<GuiContinue>()->object().getAllInChildren<Button>(Inactive::include)) {
    buttons.push_back(button->object().name());
  }
  EXPECT_THAT(buttons, testing::UnorderedElementsAre("ContinueAd", "ReviveOnClick")) << "nothing closes the offer";
  // A reward reported before a video was asked for, and then a skipped video, must both leave the
  // offer open.
  PnAds::instance()->onAdRewardedClosedResult("true");
  play("tap ContinueAd\ntap Skip\ngone SystemAd\nwait 0.2");
  EXPECT_EQ(openScreens(), "GuiContinue");
  play("tap ContinueAd\nuntil SystemAd 1\nuntil GuiCountDown 5\nuntil GuiHud 2");

  // With a revive in stock the video is not offered. RunCount ends at 3: the start, the video and
  // the revive.
  MyStore::Instance()->FindRevives()->stock = 1;
  loseRun();
  frames(1);
  EXPECT_FALSE(Driver::find("ContinueAd"));
  play("tap ReviveOnClick\nuntil GuiHud 2");
  EXPECT_EQ(MyStore::Instance()->FindRevives()->count(), 0);
  EXPECT_EQ(game().RunCount, 3);
}

TEST_F(AfterRunTest, WithNothingToOfferTheCountdownRunsOutAndTheBackKeyHurriesIt) {
  // The setting must be in place before launch(). It removes the video, and reachMenu removes the
  // revives, so neither way to continue remains.
  settings = R"({"ads": "none"})";
  launch();
  reachMenu();
  startRun();
  loseRun();
  play("wait 0.42");
  EXPECT_TRUE(shows("08"));
  EXPECT_FALSE(Driver::find("ContinueAd") || Driver::find("ReviveOnClick"));
  play("back");
  // The press shortens the wait instead of closing the screen: "08" was showing, and just under 7
  // seconds are left.
  EXPECT_NEAR(findOfType<GuiContinue>()->secondsLeft(), 6.98F, 0.02F);
  play("gone GuiContinue 7\nuntil Restart 5");
  EXPECT_FALSE(Driver::find("DoubleCoins"));
  play("back\nuntil GuiMainMenu 1");
}

TEST_F(AfterRunTest, ShowcasesComeInOrderAndLeaveNothingBehind) {
  // A best score of 1 is beaten by the run, which brings GuiNewRecord into the sequence.
  reachMenu(1);
  startRun();
  collect(ePowerUpType::surprisebox);
  game().SurpriseType = eSurpriseType::coins1;
  game().bonusSurpriseCollected = true;
  loseRun();
  play("gone GuiContinue 9\nuntil GuiBonusSurpriseBox 3\nback\nwait 2");
  EXPECT_TRUE(shows("OPEN"));
  play("back\nback\nwait 2\ntap ButtonOnClick\nuntil GuiRewards 1");

  const int before = coins();
  // The back key does not close GuiRewards this early, while the amount is still being shown. The
  // next press, after 0.8 seconds and a little more, does.
  play("tap ButtonClick\nback\nwait 0.8");
  EXPECT_EQ(openScreens(), "GuiRewards");
  EXPECT_TRUE(coins() > before && shows(groupedNumber(coins() - before)));
  play("wait 0.1\nback\nuntil GuiNewRecord 1\nwait 0.1\nback\nuntil GuiGameOver 1\ntap Restart\nuntil GuiHud");
  // A stage camera left over would still be found here, as would a second player after the
  // restart.
  EXPECT_FALSE(Driver::find("Stage Camera"));
  EXPECT_EQ(findAllByTag("Player").size(), 1U);
}

TEST_F(AfterRunTest, EveryPrizeOfTheChestIsCreditedAndShown) {
  using enum eBonusSurpriseType;
  reachMenu();
  // Gives the coins and the summed stock of all products as a pair. Coins do not enter the sum:
  // coinPack0 adds 250 to the first and 0 to the second.
  const auto stock = [] {
    float sum = 0;
    for (const auto& product : MyStore::Instance()->products()) sum += product->stock;
    return std::pair(coins(), static_cast<int>(sum));
  };
  for (const auto& [prize, paid, items, display] : {std::tuple{coinPack0, 250, 0, "Collectable"},
                                                    {coinPack3, 5000, 0, "Collectable"},
                                                    {boardCollectable2, 0, 8, "Collectable"},
                                                    {board, 0, 1, "Board Prize"},
                                                    {character, 0, 1, "Character Prize"}}) {
    const auto before = stock();
    game().destroyGui();
    frames(2);
    // The prize is fixed before a frame runs on the new screen. The stock is then compared before
    // the box is tapped, so the credit must not depend on opening it.
    fixPrize(*game().changeGui("GuiBonusSurpriseBox"), prize);
    frames(2);
    EXPECT_EQ(stock(), std::pair(before.first + paid, before.second + items)) << display;
    play("tap ButtonOnClick\nwait 1.5");
    EXPECT_TRUE(Driver::find(display)->getInChildren<Renderer>()) << display;
  }
}

TEST_F(AfterRunTest, DoublingPaysOnceAndOnlyForAWatchedVideo) {
  reachMenu(1);
  startRun();
  collect(ePowerUpType::coin, 150);
  loseRun();
  game().SurpriseCollected = false;
  const int collected = game().getCoinsCount();
  play("gone GuiContinue 9\ntap Continue\nuntil GuiGameOver 1\nback\nwait 0.5");
  EXPECT_FALSE(Driver::find("Restart"));
  const int before = coins();

  // A skipped video leads to GuiSkippedAd and back, with the balance and the shown amount
  // unchanged.
  play("tap DoubleCoins\ntap Skip\nuntil GuiSkippedAd 1\nwait 0.1\nback\nwait 3");
  EXPECT_EQ(openScreens(), "GuiGameOver");
  EXPECT_EQ(coins(), before);
  EXPECT_FALSE(shows(groupedNumber(2 * collected)));

  play("tap DoubleCoins\nuntil SystemAd 1\ngone SystemAd\nwait 2");
  // A second report of the same reward must add nothing. With 150 collected, the screen shows 300
  // and the balance has grown by 150 once.
  PnAds::instance()->onAdRewardedClosedResult("true");
  EXPECT_TRUE(shows(groupedNumber(2 * collected)) && shows(groupedNumber(before + collected)));
  EXPECT_FALSE(Driver::find("DoubleCoins"));

  // The new launch shows that the doubled coins were saved, not just displayed.
  launch();
  reachMainMenu(driver);
  EXPECT_EQ(coins(), before + collected);
}

TEST_F(AfterRunTest, TheUnopenedDisplaysWorkBesideTheGameOverScreen) {
  reachMenu();
  collect(ePowerUpType::coin, 40);
  game().changeGui("GuiGameOver");
  instantiate(screens::doubledCoinsDisplay());
  // While this object exists the back key leaves the game over screen open. Once it is destroyed,
  // the same key leads to the menu.
  Object& wait = instantiate(screens::waitingForAd());
  play("until Restart\nwait 1\nback");
  EXPECT_TRUE(shows("80") && shows("40") && Driver::find("GuiGameOver"));
  destroy(wait);
  play("back\nuntil GuiMainMenu 1");
}

TEST_F(AfterRunTest, TheButtonsComeEvenWhenTheAdsLayerNeverAnswers) {
  reachMenu();
  gameTime().scale = 1;
  // Without its listener the screen gets no word from the ads. Its buttons then come by themselves
  // between 5.8 and 6.3 seconds.
  PnAds::instance()->RemoveListener(game().changeGui("GuiGameOver")->get<GuiGameOver>());
  play("wait 5.8");
  EXPECT_FALSE(Driver::find("Restart"));
  play("until Restart 0.5");
}

}  // namespace
}  // namespace trevant
