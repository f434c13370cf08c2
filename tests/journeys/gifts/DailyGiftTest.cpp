/*
 * Follows the daily gift from the launch on which it is due to the menu left behind when it is
 * accepted. Stored values choose the day, belongings are counted just before the menu opens, and
 * later checks compare against that count. Days 1 and 2 bring fixed amounts and day 3 a surprise
 * box, while days 4 and 5 bring something to own, or a surprise once there is nothing left to win.
 */
#include "MenuJourney.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/CountUp.h"
#include "game/gui/gifts/DailyGiftBox.h"
#include "game/gui/gifts/GuiDailyGift.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/services/ads/PnAds.h"

namespace trevant {
namespace {

// The short wait after the advertisement lets the reward arrive, yet is too short for the amount
// on screen to finish counting up.
constexpr const char* watchVideo = "tap OnDoubleButton\nuntil SystemAd\ngone SystemAd\nwait 0.1\n";

class DailyGift : public MenuJourney {
 protected:
  /// A launch on which the gift of that day is due.
  void openDay(int day, const std::function<void()>& prepare = {}) {
    launch();
    prefs().setInt("BestScore", 100);
    // The stored value is the last day collected, so day 3 needs 2, and -1 stands for no day at
    // all.
    prefs().setInt("DayReward", day == 1 ? -1 : day - 1);
    // Without a stored time the gift is due at once.
    prefs().erase("DailyRewardTime");
    play("until Continue");
    // Runs once the store exists but before the menu picks the gift, so that what is owned here
    // affects the choice.
    if (prepare) prepare();
    // Has to be counted before the menu is reached, because the gift is credited as soon as it
    // appears.
    before = {coins(), boards(), owned()};
    reachMenu();
    play("wait 0.7");
  }
  static void ownEverything() {
    const auto store = MyStore::Instance();
    for (const auto& product : store->_boards) product->stock = 1;
    for (const auto& product : store->_characters) product->stock = 1;
    for (const auto& product : store->_characterSkins) product->stock = 1;
  }
  static int boards() { return MyStore::Instance()->getProductCount(productId::boards); }
  static int owned() {
    const auto store = MyStore::Instance();
    const auto bought = [](const auto& list) { return std::ranges::count_if(list, &Product::IsBought); };
    return static_cast<int>(bought(store->_boards) + bought(store->_characters) + bought(store->_characterSkins));
  }
  // A surprise is either coins or hoverboards, so the sum gives its quantity without asking which
  // kind it was.
  int gained() const { return coins() - before.coins + boards() - before.boards; }
  /// Opens the box on display; returns the quantity in it.
  int openBox() {
    play("tap OnButton\nwait 1");
    std::string digits = findOfType<DailyGiftBox>()->text_quantity->text;
    // The text groups its digits with dots, and the number parser would stop at the first: "1.500"
    // must become 1500 and not 1.
    std::erase(digits, '.');
    return std::stoi(digits);
  }
  /// The icon of the surprise's kind on show, or none unless exactly one shows.
  static Handle<Object> surpriseKindShown() {
    const GuiDailyGift& screen = *findOfType<GuiDailyGift>();
    std::vector<Handle<Object>> shown;
    for (const Handle<Object>& icon : {screen.iconCoin, screen.iconRuby, screen.iconBoard, screen.iconSkin}) {
      if (icon->active()) shown.push_back(icon);
    }
    return shown.size() == 1 ? shown.front() : nullptr;
  }
  void expectOnlyTheMenu() {
    play("wait 0.2");
    EXPECT_EQ(findAllByTag("Gui").size(), 1U);
    // The 3D scenery of the gift and the box stands apart from the screens, so it is looked for by
    // name.
    for (const char* rig : {"GiftRig", "GiftStage", "BoxStage", "GiftChest"}) EXPECT_FALSE(Driver::find(rig)) << rig;
  }

  struct {
    int coins = 0;
    int boards = 0;
    int owned = 0;
  } before;
};

TEST_F(DailyGift, CoinsAndHoverboardsAreCreditedAtOnceAndDoubledByAVideo) {
  for (const auto& [day, quantity] : {std::pair(1, 1500), std::pair(2, 5)}) {
    SCOPED_TRACE(day);
    openDay(day);
    EXPECT_TRUE(shows(fmt::format("Day 0{}", day)));
    EXPECT_TRUE(shows("X " + groupedNumber(quantity)));
    EXPECT_EQ(day == 1 ? coins() - before.coins : boards() - before.boards, quantity);
    // An advertisement that is skipped, with the warning accepted, must leave the amount single.
    play("tap OnDoubleButton\ntap Skip\ntap GuiSkippedAd/AcceptButton");
    EXPECT_EQ(gained(), quantity);
    play(watchVideo);
    // The doubled amount is counted up on screen, so it is not there right after the video but is
    // two seconds later.
    EXPECT_FALSE(shows("X " + groupedNumber(2 * quantity)));
    play("wait 2");
    EXPECT_TRUE(shows("X " + groupedNumber(2 * quantity)));
    EXPECT_FALSE(Driver::find("OnDoubleButton"));
    play("tap OnAcceptButton");
    EXPECT_EQ(gained(), 2 * quantity);
    expectOnlyTheMenu();
  }
}

TEST_F(DailyGift, WithoutVideosEveryDayIsAccepted) {
  // Has to be set before the day is opened, because the launch in there reads it.
  settings = R"({"ads": "none"})";
  // The amount of day 3 is random and read from the box, so its -1 is never compared. Days 4 and 5
  // add neither coins nor hoverboards.
  const std::array<int, 5> quantities{1500, 5, -1, 0, 0};
  for (int day = 1; day <= DailyRewardTimeSet::lastDay; ++day) {
    SCOPED_TRACE(day);
    openDay(day);
    EXPECT_FALSE(Driver::find("OnDoubleButton"));
    if (day < DailyRewardTimeSet::lastDay) {
      EXPECT_EQ(findAllByName("Collected").size(), static_cast<std::size_t>(day - 1));
    }
    if (const auto marker = Driver::find("Marker")) {
      EXPECT_NEAR(marker->position().x, Driver::find("Today")->position().x, 0.01);
    }
    play("tap OnAcceptButton");
    // On day 3 the box must be opened first, since its text is the only source of the expected
    // quantity.
    EXPECT_EQ(gained(), day == 3 ? openBox() : quantities[day - 1]);
    if (day == 3) play("tap OnButton");
    EXPECT_EQ(owned() - before.owned, day >= 4 ? 1 : 0);
    expectOnlyTheMenu();
  }
}

// With everything owned, day 4 turns into a surprise like day 3 and can be doubled as well.
TEST_F(DailyGift, ADoubledSurpriseOpensTwoBoxesThatShowWhatWasCredited) {
  for (const int day : {3, 4}) {
    SCOPED_TRACE(day);
    openDay(day, ownEverything);
    play(watchVideo);
    EXPECT_TRUE(shows("TODAY'S GIFT 1/2"));
    const Handle<Object> kind = surpriseKindShown();
    ASSERT_TRUE(kind);
    const auto drawnAt = [](const Object& object) { return object.getInParents<Canvas>()->sortingOrder; };
    EXPECT_GT(drawnAt(*kind), drawnAt(findOfType<DailyGiftBox>()->object())) << "over the box pop-up";
    const int first = openBox();
    // The icon shown beforehand has to agree with the prize that comes out: coins for the coin
    // icon and no coins for any other.
    EXPECT_EQ(kind == findOfType<GuiDailyGift>()->iconCoin, Driver::find("CoinsPrize") != nullptr);
    play("back");
    EXPECT_TRUE(shows("TODAY'S GIFT 2/2"));
    // Both boxes together must hold exactly what was credited, which fails if the second only
    // repeats the first one's number without its own credit.
    EXPECT_EQ(first + openBox(), gained());
    play("tap OnButton");
    expectOnlyTheMenu();
  }
}

TEST_F(DailyGift, ABoardACharacterAndASkinCannotBeDoubled) {
  const auto ownEveryCharacter = [] {
    for (const auto& product : MyStore::Instance()->_characters) product->stock = 1;
  };
  // The three cases give a board, a character and, once all characters are owned, a skin.
  const std::pair<int, std::function<void()>> cases[]{{4, {}}, {5, {}}, {5, ownEveryCharacter}};
  for (const auto& [day, prepare] : cases) {
    SCOPED_TRACE(day);
    openDay(day, prepare);
    // Proves that a video could be shown, so the button is absent because of the gift and not for
    // want of an advertisement.
    ASSERT_TRUE(PnAds::instance()->IsRewardedAvailable());
    EXPECT_FALSE(Driver::find("OnDoubleButton"));
    // Reports a finished video though none was offered. The gift must still be given only once.
    PnAds::instance()->onAdRewardedClosedResult("true");
    play("tap OnAcceptButton");
    expectOnlyTheMenu();
    EXPECT_EQ(gained(), 0);
    // Counting after a new launch shows that the gift was saved. It stops before the menu, where
    // another gift could be credited.
    launch();
    play("until Continue");
    EXPECT_EQ(owned() - before.owned, 1);
  }
}

TEST_F(DailyGift, AQuickSecondTapShowsNoPrizeOverTheClosedBox) {
  // Stored before the launch inside the next call, which is when the language is picked up.
  prefs().setString("currentLanguage", "Russian");
  openDay(3);
  play(watchVideo);
  play("wait 0.5\ntap OnButton\nback");
  EXPECT_TRUE(shows("ТВОЙ ПОДАРОК 1-2")) << "the back key waits for the lid";
  // Called directly, as a second tap would be, while the first box is still opening.
  findOfType<DailyGiftBox>()->OnButton();
  play("wait 2");
  EXPECT_TRUE(shows("ТВОЙ ПОДАРОК 2-2"));
  // The second box is on display but closed, so neither a value nor a prize left from the first
  // may be visible.
  EXPECT_FALSE(Driver::find("DailyGiftBox/Value"));
  EXPECT_FALSE(Driver::find("CoinsPrize") || Driver::find("BoardsPrize"));
}

TEST_F(DailyGift, WithEverythingOwnedTheLastDaysBringSurprises) {
  openDay(4, ownEverything);
  EXPECT_TRUE(Driver::find("OnDoubleButton"));
  EXPECT_TRUE(shows("Day 5"));
  play("back");
  EXPECT_EQ(openBox(), gained());
  play("back");
  expectOnlyTheMenu();

  // Nothing is prepared here: the belongings given on day 4 were saved and make this day a
  // surprise too, so the two parts cannot change places.
  openDay(5);
  // The last day's surprise skips the gift screen and goes straight to a box, without an offer to
  // double it.
  EXPECT_FALSE(Driver::find("GuiDailyGift") || Driver::find("OnDoubleButton"));
  EXPECT_TRUE(shows("TODAY'S GIFT"));
  EXPECT_EQ(openBox(), gained());
  play("tap OnButton");
  expectOnlyTheMenu();
}

}  // namespace
}  // namespace trevant
