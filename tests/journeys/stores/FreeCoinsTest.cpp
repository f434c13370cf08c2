/*
 * Plays through the stores and pop-ups that offer coins for a video and checks what a watched, a
 * skipped and an unavailable video do to the balance. Each test starts with no coins and sets the
 * server's ad flag once the menu is reached. The helpers tap an offering button and wait until the
 * screens that follow are gone again, so their steps can be chained.
 */
#include "StoreJourney.h"
#include "game/gui/stores/GuiStore.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

class FreeCoins : public StoreJourney {
 protected:
  void reachMenuWithVideos() {
    reachMenuWith(0);
    ServerParameters::Instance()->FreeCoinsAdAvailable = true;
  }
  void watch(const std::string& button) {
    play("tap " + button + "\nuntil SystemAd 2\ntap GuiFreeCoins/Close\ngone GuiFreeCoins 1");
  }
  void skip(const std::string& button) { play("tap " + button + "\ntap Skip\ntap AcceptButton\ngone GuiSkippedAd 1"); }
};

TEST_F(FreeCoins, InEveryStoreAWatchedVideoPaysOnceAndASkippedOneNotAtAll) {
  reachMenuWithVideos();
  openStores();
  // The balances add up from 0 because one player visits all four stores: 500 per watched video,
  // so 2.000 in the last.
  const std::pair<const char*, const char*> stores[] = {{"wait 0", "500"},
                                                        {"tap GoBoards\nuntil board0", "1.000"},
                                                        {"tap GoConsumables", "1.500"},
                                                        {"tap GoIAPStore", "2.000"}};
  for (const auto& [way, balance] : stores) {
    play(way);
    const int before = coins();
    skip("FreeCoinsVideo");
    EXPECT_EQ(coins(), before);
    watch("FreeCoinsVideo");
    // Reports the same ad as closed a second time; the balance may still be only 500 higher.
    findOfType<GuiStore>()->OnAdClose(Placements::AdRewarded, true);
    frames(2);
    EXPECT_EQ(coins(), before + 500);
    EXPECT_EQ(textOf("Header/Coins"), balance);
  }
}

TEST_F(FreeCoins, ThePopUpsStayAfterASkipAndGiveWayToTheCoins) {
  reachMenuWithVideos();
  play("tap FreeCoins");
  skip("FreeCoinsVideo");
  watch("GuiGetFreeCoinsMenu/FreeCoinsVideo");
  EXPECT_FALSE(Driver::find("GuiGetFreeCoinsMenu"));

  openStores();
  play("tap GoConsumables\ntap jetpack/BuyPowerUpUpgrade");
  skip("ShowVideo");
  watch("GuiNoCoins/ShowVideo");
  EXPECT_FALSE(Driver::find("GuiNoCoins"));
  // Two videos at 500 each; the header groups thousands with a dot, the save does not.
  EXPECT_EQ(textOf("Header/Coins"), "1.000");
  EXPECT_EQ(prefs().getString("crrycoinStock"), "1000");
}

TEST_F(FreeCoins, TheRemoteSwitchGreysOnlyTheButtonsThatAskForIt) {
  reachMenuWithVideos();
  ServerParameters::Instance()->FreeCoinsAdAvailable = false;
  openStores();
  EXPECT_TRUE(shows("FREE COINS"));
  play("tap GoConsumables\nwait 0.5");
  EXPECT_TRUE(shows("NO VIDEO"));
}

}  // namespace
}  // namespace trevant
