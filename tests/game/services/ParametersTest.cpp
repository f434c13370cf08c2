/*
 * Fetches remote parameters as at a launch and checks which prices, switches and promotions
 * result, above all when a document is unsound. Values read at a start are those made active
 * earlier, and what is fetched meanwhile serves the next start. That is why startUpWith starts
 * twice before a test looks at its remote document. A document with a fault is dropped whole and
 * logged in one line, while sound parameters beside it still count.
 */
#include "engine/io/Files.h"
#include "game/crosspromotion/CrossPromotionAd.h"
#include "game/services/parameters/FirebaseManager.h"
#include "game/services/parameters/FirebaseRemoteConfigManager.h"
#include "game/services/parameters/ServerParameters.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using enum eBoardType;

class Parameters : public ContentTest {
 protected:
  /// Fetches and reads the parameters as the launcher does.
  Handle<ServerParameters> startUp() {
    launch();
    bool answered = false;
    FirebaseManager::Instance()->Initialize([&](bool /*fetched*/) {
      // The callback comes before the fetch is done, so the parameters are read from what was
      // active already.
      EXPECT_FALSE(FirebaseRemoteConfigManager::Instance()->Fetched);
      ServerParameters::Instance()->GetCrossPromotion();
      ServerParameters::Instance()->Initialize();
      answered = true;
    });
    // Waiting for the fetch as well as the callback matters to a following start, which would
    // otherwise lack the new values.
    EXPECT_TRUE(runUntil([&] { return answered && FirebaseRemoteConfigManager::Instance()->Fetched; }));
    return ServerParameters::Instance();
  }

  /// A start on which `remote` is active.
  Handle<ServerParameters> startUpWith(const Json& remote) {
    // The number keeps documents of one test apart, as edited also writes one before its caller
    // does.
    const auto file = folder.path() / fmt::format("remote{}.json", ++documents_);
    EXPECT_TRUE(writeFile(file, remote.dump()));
    settings = Json().set("remoteConfig", file.string()).dump();
    // The first start only fetches the document; the second one reads it.
    startUp();
    return startUp();
  }

  /// The default document of `key`, with the first `from` in it replaced.
  std::string edited(std::string_view key, std::string_view from, std::string_view to) {
    startUpWith(Json::Members());
    std::string text = FirebaseManager::Instance()->GetValueString(key);
    // If the text to replace isn't there, find gives npos and replace throws, so a changed default
    // document can't quietly turn a case into a sound one.
    return text.replace(text.find(from), from.size(), to);
  }

 private:
  int documents_ = 0;
};

TEST_F(Parameters, TheRemoteDefaultsReplaceTheBuiltInValues) {
  // These are the built-in values, read before any start-up; afterwards board28 costs 10.
  EXPECT_EQ(ServerParameters::Instance()->GetBoardPrice(board28), 40000);
  EXPECT_TRUE(ServerParameters::Instance()->ShowExitPopup);

  const auto parameters = startUp();
  // Prices change between 14 and 15 and between 26 and 27, so both sides of each step are checked.
  // A type without a price gives -1.
  const std::pair<eBoardType, int> boards[]{{board0, 10000},  {board14, 10000},     {board15, 20000},
                                            {board26, 20000}, {board27, 40000},     {board28, 10},
                                            {board29, 10},    {eBoardType::max, -1}};
  for (const auto& [board, price] : boards) EXPECT_EQ(parameters->GetBoardPrice(board), price);
  EXPECT_EQ(parameters->GetCharacterSkinPrice(eCharacterType::character3, eSkinType::skin2), 75000);
  EXPECT_EQ(parameters->GetCharacterSkinPrice(eCharacterType::character3, eSkinType::skinFree1Navidad), -1);
  EXPECT_EQ(parameters->GetPowerUpUpgradePrice("scoremultiplier", 4), 50000);
  EXPECT_EQ(parameters->GetPowerUpUpgradePrice("score_multiplier", 0), -1);
  EXPECT_EQ(parameters->GetShoesUpgradePrice(5), -1);
  EXPECT_EQ(parameters->GetFreeCoinsPositionBySpender("uncategorized"), 3);
  EXPECT_TRUE(parameters->DoubleRewardAdAvailable);
  ASSERT_EQ(parameters->CrosspromoBubbles.size(), 1U);
  EXPECT_EQ(appLog().count("Ignoring"), 0);

  EXPECT_TRUE(parameters->FreeCoinsAdAvailable) << "switched on by the packaged parameters";
  EXPECT_TRUE(parameters->ShowExitPopup) << "switched on by the packaged parameters";
  // An empty remote document takes the place of the packaged parameters, and the two switches turn
  // off.
  const auto bare = startUpWith(Json::Members());
  EXPECT_FALSE(bare->FreeCoinsAdAvailable);
  EXPECT_FALSE(bare->ShowExitPopup);
}

TEST_F(Parameters, MultipliersScaleWholeGroups) {
  const auto parameters = startUpWith(
      Json().set("multipliers", edited("multipliers", R"("character_price":1)", R"("character_price":"2")")));
  EXPECT_EQ(parameters->GetCharacterPrice(eCharacterType::character2), 30000);
  EXPECT_EQ(parameters->GetCharacterSkinPrice(eCharacterType::character3, eSkinType::skin2), 150000);
  EXPECT_EQ(parameters->GetBoardPrice(board0), 10000);
}

TEST_F(Parameters, AnUnsoundDocumentIsIgnoredWholeWithOneLine) {
  // Broken syntax, a missing key, negative, fractional and oversized numbers, and lists that are
  // too long or too short. 4294967596 is 2^32 + 300 and would pass as 300 if cut to 32 bits. A
  // multiplier of 100000 would turn the 75000 of a skin into 7.5 billion, beyond a 32-bit int.
  const std::array<const char*, 3> cases[]{{"prices", "{", "["},
                                           {"prices", R"("rewarded_coins":500,)", ""},
                                           {"prices", R"("rewarded_coins":500)", R"("rewarded_coins":-1)"},
                                           {"prices", R"("board_price":300)", R"("board_price":2.5)"},
                                           {"prices", R"("board_price":300)", R"("board_price":4294967596)"},
                                           {"prices", "[750,", "[1,750,"},
                                           {"prices", "[[0,0,0],", "[[0,0,0],[0,0,0],"},
                                           {"prices", "[[0,0,0],", "[[0,0,0,0],"},
                                           {"prices", "[150000,0,0]", "[150000]"},
                                           {"prices", R"("price_board_00")", R"("a":1,"b":1,"price_board_00")"},
                                           {"multipliers", R"("character_price":1)", R"("character_price":100000)"},
                                           {"multipliers", R"("shoes":1)", R"("shoes":null)"}};
  for (const auto& [key, from, to] : cases) {
    SCOPED_TRACE(to);
    // The sound parameter beside the bad document must still arrive, which shows that only the
    // document is dropped.
    const auto parameters = startUpWith(Json().set(key, edited(key, from, to)).set("continue_time_avaible", 3));
    EXPECT_EQ(appLog().count("Ignoring"), 1);
    EXPECT_EQ(parameters->GetBoardPrice(board28), 40000);
    EXPECT_EQ(parameters->GetCharacterPrice(eCharacterType::character2), 15000);
    EXPECT_EQ(parameters->ContinueTime, 3);
  }
}

TEST_F(Parameters, UnsoundSpeedsAndPromotionDocumentsLeaveTheBuiltInValues) {
  // Zero, a negative number, a text and a fraction leave the speed at 100.
  for (const Json& speed : {Json(0), Json(-50), Json("fast"), Json(1.5)}) {
    EXPECT_EQ(startUpWith(Json().set("speed_multiplier", speed))->SpeedMultiplier, 100) << speed.dump();
  }
  const auto parameters = startUpWith(
      Json()
          .set("crosspromotion_config", R"({"splash_interstitial_enabled": 0})")
          .set("crosspromotion_bubbles", R"({"items": [{"url": "a", "image_url": "b", "mode": 1}, {"url": 2}]})"));
  EXPECT_EQ(appLog().count("Ignoring"), 2);
  EXPECT_TRUE(parameters->SplashInterstitialEnabled);
  EXPECT_TRUE(parameters->CrosspromoBubbles.empty());
}

}  // namespace
}  // namespace trevant
