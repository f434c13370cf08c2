/*
 * Checks the daily gift cycle and the surprises, moving the wall clock by hand. Asking whether a
 * gift is due also claims it: a true answer makes the next one false until a day has passed. The
 * day number then selects the gift, which is credited to the store. Where a draw is random, the
 * tests either leave a single possible outcome or count many draws.
 */
#include <map>

#include "ProgressFixture.h"
#include "game/localisation/LanguageSettings.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/progress/gifts/SurpriseManager.h"
#include "game/run/pickups/SurpriseController.h"
#include "game/services/notifications/NotificationsManager.h"

namespace trevant {
namespace {

using namespace std::chrono_literals;

class Gifts : public ProgressFixture {
 protected:
  void begin() {
    // The reminder is put in before the managers start, because the tests later read the title
    // written into it.
    NotificationsManager::Instance()->notifications = {{.Id = DailyRewardTimeSet::reminderId}};
    startManagers();
  }
  static bool giftIsDue() { return DailyRewardTimeSet::Instance()->EnableDailyReward(); }
  static void ownEverything() {
    for (const auto& product : store().products()) product->stock = 1;
  }
};

TEST_F(Gifts, FiveDaysOfGiftsWrapToTheFirst) {
  using enum eDailyGift;
  const std::vector<std::vector<eDailyGift>> kinds{{coin},  {consumableBoard}, {surprise},
                                                   {board}, {character, skin}, {coin}};
  for (int visit = 0; visit < std::ssize(kinds); ++visit) {
    launch();
    begin();
    ASSERT_TRUE(giftIsDue());
    EXPECT_EQ(SurpriseManager::getDayNumber(), visit % 5 + 1);
    const sDailyGift gift = SurpriseManager::getDailyGift();
    EXPECT_THAT(kinds[static_cast<std::size_t>(visit)], testing::Contains(gift.Gift));
    const std::string before = store().getByteSave();
    SurpriseManager::giveDailyGift(gift);
    EXPECT_NE(store().getByteSave(), before);
    // The reminder announces the next day's gift: on the fifth visit 5 % 5 + 1 gives day 1.
    EXPECT_EQ(NotificationsManager::Instance()->notifications.front().Title,
              Language::LanguageSettings::GetString(fmt::format("dailyTitle{}", (visit + 1) % 5 + 1)));

    // The wait runs from the last gift: 23:59 is too short, and the two minutes below make it
    // 24:01. The ten days after the third visit still lead to day 4.
    wallClock().shift(23h + 59min);
    EXPECT_FALSE(giftIsDue());
    // Missed days do not reset the cycle.
    wallClock().shift(visit == 2 ? 240h : 2min);
  }
}

TEST_F(Gifts, ADamagedDateOrDayStartsAfresh) {
  // The last two have the right shape but name a day and an hour that do not exist. The bad date
  // and the bad day 9 make one report each, and the count restarts with the launch.
  for (const char* date : {"soon", "2031-02-30 10:00:00", "2031-01-01 25:00:00"}) {
    launch();
    prefs().setString("DailyRewardTime", date);
    prefs().setInt("DayReward", 9);
    begin();
    EXPECT_TRUE(giftIsDue());
    EXPECT_FALSE(giftIsDue());
    EXPECT_EQ(SurpriseManager::getDayNumber(), 1);
    EXPECT_EQ(damageReports(), 2);
  }
  prefs().setInt("DailyRewardTime", 5);
  EXPECT_TRUE(giftIsDue());
  EXPECT_EQ(damageReports(), 3);
}

TEST_F(Gifts, ItemsAreDrawnFromWhatIsMissingAndElseASurpriseComes) {
  begin();
  ownEverything();
  EXPECT_TRUE(store().isBuyAllBoard() && store().isBuyAllCharacter());
  EXPECT_EQ(SurpriseManager::getDailyGift("dia4").Gift, eDailyGift::surprise);
  EXPECT_EQ(SurpriseManager::getDailyGift("dia5").Gift, eDailyGift::surprise);
  EXPECT_EQ(SurpriseManager::getDailyGift("dia6"), sDailyGift());

  store().FindProductBoard(eBoardType::board29)->stock = 0;
  // With one board and one skin missing, a random draw has a single possible result.
  store().FindProductCharacterSkin(eCharacterType::character3, eSkinType::skin2)->stock = 0;
  EXPECT_EQ(SurpriseManager::getDailyGift("dia4").Board, eBoardType::board29);
  EXPECT_EQ(SurpriseManager::getDailyGift("dia5"),
            (sDailyGift{.Gift = eDailyGift::skin, .Character = eCharacterType::character3, .Skin = eSkinType::skin2}));

  // The skin is still missing as well; the character goes first.
  store().FindProductCharacter(eCharacterType::character3)->stock = 0;
  EXPECT_EQ(SurpriseManager::getDailyGift("dia5"),
            (sDailyGift{.Gift = eDailyGift::character, .Character = eCharacterType::character3}));
}

TEST_F(Gifts, SurprisesComeInTheirShares) {
  using enum eSurpriseType;
  constexpr int rounds = 1000;
  std::map<eSurpriseType, int> drawn;
  // The shares add up to 99, so the expected count is share * 1000. The tolerance of 450 is about
  // three standard deviations for a share of 30, while raising 14 to 15 would move that count by
  // about 850.
  for (int draw = 0; draw < 99 * rounds; ++draw) ++drawn[SurpriseManager::CalcSurprise()];
  const std::map<eSurpriseType, int> shares{{coins1, 30},  {coins2, 15},  {coins3, 5},
                                            {boards1, 30}, {boards2, 14}, {boards3, 5}};
  EXPECT_EQ(drawn.size(), shares.size());
  for (const auto& [type, share] : shares) EXPECT_NEAR(drawn[type], share * rounds, 0.45 * rounds);
}

TEST_F(Gifts, AnOpenedSurpriseIsCreditedAndSaved) {
  begin();
  SurpriseController prop;
  prop.Cantidad = 10;
  for (const eSurpriseType type :
       {eSurpriseType::coins1, eSurpriseType::coins5, eSurpriseType::boards5, eSurpriseType::max}) {
    prop.SurpriseType = type;
    SurpriseManager::giveSurprise(prop);
  }
  // coins1 and coins5 bring 10 each, boards5 adds 10 to the 3 owned at the start, and max credits
  // nothing.
  EXPECT_EQ(prefs().getString("crrycoinStock"), "20");
  EXPECT_EQ(prefs().getString("prdboardsStock"), "13");
}

}  // namespace
}  // namespace trevant
