/*
 * Buys, and fails to buy, characters, skins, boards and upgrades through the store screens, then
 * compares the result with the store's data, the configuration and the run that follows. Each test
 * first reaches the menu with a chosen balance and then drives the screens by scripted taps. Other
 * tests cover where the board store opens, what a game over pays and whether visits to the stores
 * leave objects behind.
 */
#include "StoreJourney.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Scrolling.h"
#include "game/gui/stores/GuiConsumableStore.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"
#include "game/run/appearance/BoardController.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

class Shopping : public StoreJourney {
 protected:
  // Counts the images below the upgrade that show the store's filled-bar sprite, so the consumable
  // store has to be open.
  static std::ptrdiff_t filledBars(std::string_view upgrade) {
    return std::ranges::count(Driver::find(upgrade)->getAllInChildren<Image>(),
                              findOfType<GuiConsumableStore>()->upgradeBarFilled,
                              [](const Handle<Image>& image) { return image->sprite; });
  }
  // Has to start at the main menu. The double tap mounts the board and uses one up, so boardsLeft
  // is the count after that: 4 in stock give 3.
  void expectPurchasesInARun(int boardsLeft) {
    play("tap Play\nuntil GuiHud\nwait 0.5\ndoubletap\nwait 0.3");
    const Game& game = *Game::Instance();
    const PlayerController& runner = *game.getPlayerController();
    EXPECT_EQ(runner.CharacterType, eCharacterType::character2);
    EXPECT_EQ(runner.SkinType, eSkinType::skin1);
    EXPECT_EQ(runner._boardCurrent->get<BoardController>()->_boardType, eBoardType::board6);
    EXPECT_GT(runner.BoardTimer, 0);
    EXPECT_EQ(MyStore::Instance()->getProductCount(productId::boards), boardsLeft);
    EXPECT_EQ(game.UpgradedMaxMagnetTimer, game.MaxMagnetTimer + 25);
  }
};

TEST_F(Shopping, TheNextRunUsesEveryPurchaseAlsoAfterARelaunch) {
  // The prices in order of purchase: character, skin, board, a pack of boards and five magnet
  // levels. They come to 133,050, so exactly 1,000 must remain.
  constexpr int total = 7500 + 30'000 + 7000 + 300 + 750 + 2500 + 10'000 + 25'000 + 50'000;
  reachMenuWith(total + 1000);
  openStores();
  play(R"(
    tap character2
    wait 0.5
    tap character2
    tap GuiUnlockCharacter/Play
    tap NextSkin/showSkin
    tap character2
    tap GuiUnlockCharacter/Play
    until character2
    tap GoBoards
    tap board6
    tap GoConsumables
    tap BuyBoards
  )");
  EXPECT_EQ(textOf("boards/Count"), "4");
  // The bars are compared before each tap, so they run from 0 to 5. The sixth pass finds five bars
  // and no price, and its tap must cost nothing.
  for (int level = 0; const char* price : {"750", "2.500", "10.000", "25.000", "50.000", ""}) {
    EXPECT_EQ(filledBars("magnet"), level++);
    EXPECT_EQ(textOf("magnet/Price"), price);
    play("tap magnet/BuyPowerUpUpgrade");
  }
  EXPECT_EQ(filledBars("shoes"), 0);
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(textOf("Header/Coins"), "1.000");
  EXPECT_FALSE(Driver::find("GuiNoCoins"));

  play("tap MainMenu\nuntil GuiMainMenu");
  expectPurchasesInARun(3);
  // The second run starts from what was saved and uses up one more board, which is why 2 are left
  // and not 3.
  launch();
  reachMainMenu(driver);
  expectPurchasesInARun(2);
}

TEST_F(Shopping, OneCoinTooFewChangesNothingAndBackClosesOnlyTheNotice) {
  reachMenuWith(0);
  openStores();
  // Sets the stock to one coin below the price, so 299 for a price of 300, and compares the whole
  // save before and after the tap. CurrentTab must still be found after going back, which shows
  // that only the notice has closed.
  const auto refused = [this](int price, const std::string& button) {
    MyStore& store = *MyStore::Instance();
    store.FindCoin()->stock = static_cast<float>(price - 1);
    const std::string before = store.getByteSave();
    play("tap " + button + "\nuntil GuiNoCoins 1\nback\ngone GuiNoCoins 1\nwait 0.2\nuntil CurrentTab 0");
    EXPECT_EQ(store.getByteSave(), before) << button;
  };
  // With its next skin shown, a tap on character1 asks for the skin's price, and the refusal must
  // leave skin0 selected.
  play("tap NextSkin/showSkin");
  refused(10'000, "character1");
  play("tap character2\nwait 0.5");
  refused(7500, "character2");
  play("tap GoBoards");
  refused(7000, "board6");
  play("tap GoConsumables");
  refused(300, "BuyBoards");
  refused(750, "shoes/BuyPowerUpUpgrade");
  EXPECT_EQ(Configuration::Instance()->getCharacterType(), eCharacterType::character1);
  EXPECT_EQ(Configuration::Instance()->getSkinType(), eSkinType::skin0);
  EXPECT_EQ(Configuration::Instance()->getBoardType(), eBoardType::board0);
}

TEST_F(Shopping, APressOnACompleteUpgradeIsSilentAndChangesNothing) {
  // Looping sources are left out, so lasting background sound does not count as an answer to a
  // press.
  const auto heard = [] {
    return std::ranges::any_of(findAllOfType<AudioSource>(),
                               [](const Handle<AudioSource>& source) { return !source->loop && source->isPlaying(); });
  };
  constexpr int lastLevelPrice = 50'000;
  reachMenuWith(lastLevelPrice + 1000);
  MyStore& store = *MyStore::Instance();
  store.FindProductPowerUpUpgrade(ePowerUpType::jetpack)->stock = ProductPowerUpUpgrade::topLevel;
  // One level short of the top, so that a single purchase at 50,000 completes the magnet and
  // leaves 1,000 coins. The two seconds waited after it let the sound of that purchase end.
  store.FindProductPowerUpUpgrade(ePowerUpType::magnet)->stock = ProductPowerUpUpgrade::topLevel - 1;
  openStores();
  play("tap GoConsumables\ntap magnet/BuyPowerUpUpgrade\nwait 2");
  ASSERT_EQ(coins(), 1000);

  // Complete when the store opened, and completed by a purchase in it.
  for (const char* upgrade : {"jetpack", "magnet"}) {
    const std::string before = store.getByteSave();
    play(fmt::format("tap {}/BuyPowerUpUpgrade", upgrade));
    // Listens straight after the tap, since a short sound could be over after the wait.
    EXPECT_FALSE(heard()) << upgrade;
    play("wait 0.5");
    EXPECT_EQ(store.getByteSave(), before) << upgrade;
    EXPECT_FALSE(Driver::find("GuiNoCoins")) << upgrade;
  }
  // The counter-check: a purchase that does go through must be heard, or the silence above would
  // prove nothing.
  play("tap shoes/BuyPowerUpUpgrade");
  EXPECT_TRUE(heard());
}

TEST_F(Shopping, ASkinNeedsItsCharacterAndPagingNeverBuysOrSelects) {
  reachMenuWith(1'000'000);
  openStores();
  play("wait 0.5");
  EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"ROY", "SELECTED", "7.500", "15.000"}));
  EXPECT_FALSE(Driver::find("character14"));
  play("drag character1 -170 0\nwait 1");
  const int page = findOfType<Carousel>()->page();
  ASSERT_GT(page, 0);
  // Pages count from 0 and character names from 1, so page 3 shows character4. With a million
  // coins in hand, only the missing character can stand in the way of the skin.
  play(fmt::format("tap NextSkin/showSkin\nuntil PlayerRequired 1\ntap character{}\nwait 0.2", page + 1));
  EXPECT_EQ(coins(), 1'000'000);
  EXPECT_EQ(Configuration::Instance()->getCharacterType(), eCharacterType::character1);

  const float yaw = Driver::find("StoreStage/Pivot")->localEuler().y;
  play("drag Turntable 100 0\nwait 0.1");
  EXPECT_NEAR(signedAngle(Driver::find("StoreStage/Pivot")->localEuler().y - yaw), -40, 4);
}

TEST_F(Shopping, TheBoardStoreOpensOnEachPromotionOnce) {
  reachMenuWith(0);
  openStores();
  // The first two visits open on boards 6 and 1, the third on page 0 again. The board under the
  // character has to follow the page each time.
  for (const int page : {6, 1, 0}) {
    play("tap GoBoards\nuntil board0\nwait 0.1");
    EXPECT_EQ(findOfType<Carousel>()->page(), page);
    EXPECT_EQ(findOfType<PlayerController>()->_boardCurrent->get<BoardController>()->_boardType, eBoardType{page});
    play("tap GoStore");
  }
}

TEST_F(Shopping, AfterAGameOverTheStoreLeadsToAFreshRunAndPaysNothingTwice) {
  reachMenuWith(0);
  play("tap Play\nuntil GuiContinue\ngone GuiContinue 9\nuntil GuiGameOver");
  // The balance began at 0, so all of this was paid for the run just lost. It must stay the same
  // through the store and into the next run, whose own count starts at 0.
  const int paid = coins();
  EXPECT_GE(paid, Game::Instance()->getCoinsCount());
  play("tap GoToConsumableStore\ntap GuiConsumableStore/MainMenu\ntap GuiMainMenu/Play\nuntil GuiHud");
  const Game& game = *Game::Instance();
  EXPECT_EQ(game.GameState, eGameState::play);
  EXPECT_LT(game.getPlayer()->position().z, 10);
  EXPECT_LT(game.getScore(), 10);
  EXPECT_EQ(game.getCoinsCount(), 0);
  EXPECT_EQ(coins(), paid);
  EXPECT_EQ(Configuration::Instance()->getGameRun(), 1);
}

TEST_F(Shopping, TwentyTripsToTheStoresLeaveNoObjectBehind) {
  reachMenuWith(0);
  // The menu's streets are drawn at random, so objects are counted where no street is.
  std::vector<std::int64_t> counts;
  // Each trip counts at the same spot, in the last store, and must match the first trip. Even one
  // object kept per trip would make the second count differ.
  for (int trip = 0; trip < 20; ++trip) {
    openStores();
    play("tap GoBoards\nuntil board0\ntap GoConsumables\ntap GoIAPStore\nuntil GuiIAPStore\nwait 0.1");
    counts.push_back(Driver::state()["objects"].integer().value());
    play("back\nuntil GuiMainMenu");
  }
  EXPECT_THAT(counts, testing::Each(counts.front()));
}

}  // namespace
}  // namespace trevant
