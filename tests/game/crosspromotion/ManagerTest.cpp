/*
 * Runs the manager against a loopback server and checks which pictures it asks for, how often, and
 * which game each request gets. Tests list their games first and then start the manager. Time
 * moves either through pass(), which also waits for the network, or in plain frames, which do not.
 * ask() gathers the answers in order, null included, so one list shows what came and when. The
 * last tests cover text functions that need neither manager nor server.
 */
#include "PromotionFixture.h"
#include "game/crosspromotion/Addresses.h"
#include "game/crosspromotion/proxy/CrossPromotionAnalytics.h"
#include "platform/Device.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

using testing::ElementsAre;

class ManagerTest : public PromotionFixture {
 protected:
  /// Moves the clock in long frames while still waiting for the network.
  void pass(double seconds) {
    driver.framesPerSecond = 20;
    driver.wait(seconds);
  }

  void ask() {
    manager().GetNextAd(AdType::Bubble, [this](const CrossPromotionAdPtr& ad) { answers.push_back(ad); });
  }

  std::vector<CrossPromotionAdPtr> answers;
};

TEST_F(ManagerTest, AFailingPictureIsRetriedAfterOneTwoAndFourSecondsAndThenGivenUp) {
  list("early");
  promote("good");
  list("last");
  startManager();
  gameTime().scale = 0;
  std::vector<double> failures;
  manager().onGetNextAd.connect(manager(), [&](const CrossPromotionAdPtr& ad) {
    if (ad->url() == pageOf("last")) failures.push_back(gameTime().unscaledNow());
  });
  pass(120);
  ASSERT_EQ(failures.size(), 4U);
  for (const int retry : {0, 1, 2}) {
    // The shift 1 << retry gives waits of 1, 2 and 4 seconds; up to 0.9 seconds more are allowed
    // for the frames and the request itself.
    EXPECT_THAT(failures[retry + 1] - failures[retry] - (1 << retry), testing::AllOf(testing::Ge(0), testing::Lt(0.9)));
  }
  EXPECT_EQ(server.count("/last"), 4);
  // A failure with other games still to fetch is not retried: only the last game in the list is
  // asked for again, once and then three times more.
  EXPECT_EQ(server.count("/early"), 1);
  EXPECT_EQ(server.count("/good"), 1);
}

TEST_F(ManagerTest, ARetryCanSucceed) {
  const auto game = list("late");
  startManager();
  ASSERT_TRUE(runUntil([this] { return server.count("/late") == 1; }));
  server.serve("/late", pngOf({8, 8}));
  EXPECT_TRUE(runUntil([&] { return game->isAvailable(); }));
  pass(20);
  EXPECT_EQ(server.count("/late"), 2);
}

TEST_F(ManagerTest, WhatIsNoUsablePictureIsAFailedDownload) {
  const std::string picture = pngOf({64, 64});
  server.serve("/rubbish", "<html>Not here</html>");
  server.serve("/half", picture.substr(0, picture.size() / 2));
  server.cutShort("/cut", picture);
  server.serve("/wide", pngOf({4097, 1}));
  server.serve("/heavy", picture + std::string(8 << 20, '\0'));
  for (const std::string name : {"half", "cut", "wide", "heavy", "rubbish"}) list(name);
  ServerParameters::Instance()->CrosspromoBubbles.push_back(
      std::make_shared<CrossPromotionAd>("", "asset:../../../etc/passwd", AdType::Bubble, 0));
  const auto widest = promote("widest", AdType::Bubble, {4096, 1});
  startManager(1);
  pass(60);
  EXPECT_THAT(manager().GetAdsListAvailable(AdType::Bubble), ElementsAre(widest));
  // Five bad pictures and the widest accepted one, 4096 across, make six requests; the asset
  // address does not reach the server.
  EXPECT_EQ(server.requests().size(), 6U);
}

TEST_F(ManagerTest, AStalledPictureIsAskedForOnceAtATimeAndHoldsUpNoFrame) {
  promote("good");
  list("slow");
  server.stall("/slow");
  startManager(1);
  ASSERT_TRUE(runUntil([this] { return server.count("/slow") > 0; }));
  // These frames do not wait for the network, and the server never answers.
  seconds(10);
  EXPECT_EQ(server.count("/slow"), 1);
  // Each round lets the open request run out, then waits for a new one on the game's side before
  // looking for it at the server. The first request and three retries make four.
  for (const int requests : {2, 3, 4}) {
    seconds(6);
    ASSERT_TRUE(runUntil([] { return http().pending() > 0; }));
    ASSERT_TRUE(runUntil([&] { return server.count("/slow") == requests; }));
    seconds(10);
  }
  seconds(120);
  EXPECT_EQ(server.count("/slow"), 4);
  EXPECT_EQ(http().pending(), 0U);
}

TEST_F(ManagerTest, GamesAreHandedOutInOrderAndOnlyTheLastWaitingRequestIsAnswered) {
  const auto first = promote("first");
  const auto second = list("second");
  startManager(1);
  ASSERT_TRUE(runUntil([] { return http().pending() == 0; }));
  frames(1);
  ask();
  first->isShowed = true;
  // With first already shown and second not yet downloaded, this request has to wait, and the next
  // ask() takes its place.
  manager().GetNextAd(AdType::Bubble, [](const CrossPromotionAdPtr&) { ADD_FAILURE() << "it was replaced"; });
  ask();
  EXPECT_THAT(answers, ElementsAre(first));

  server.serve("/second", pngOf({8, 8}));
  ASSERT_TRUE(runUntil([&] { return second->isAvailable(); }));
  second->isShowed = true;
  // Both games are shown and no download is outstanding, so this is answered with null instead of
  // waiting.
  ask();
  manager().RestartAdShowed(AdType::Bubble);
  ask();
  EXPECT_THAT(answers, ElementsAre(first, second, nullptr, first));
}

TEST_F(ManagerTest, OfflineThereAreNoGamesAndNoRequests) {
  promote("game");
  device().online = false;
  startManager();
  pass(2);
  ask();
  EXPECT_TRUE(manager().isInitialized());
  EXPECT_THAT(answers, ElementsAre(nullptr));
  EXPECT_THAT(server.requests(), ElementsAre());
}

TEST(AddressesTest, CutThePackageAndTheFileName) {
  EXPECT_EQ(cutPackage("https://h/details?id=com.a.b&utm=x y"), "com.a.b&utm=x");
  EXPECT_EQ(cutPackage("https://h/details"), "");
  EXPECT_EQ(cutFileName("https://h.example/icons/my-icon.v2.jpeg?size=2"), "my-icon.v2.jpeg");
  EXPECT_EQ(cutFileName("https://h.example/icon.webp"), "");
}

TEST(AddressesTest, AProxyLineIsReadWholeOrNotAtAll) {
  // The count 2 asks for two pairs of page and picture. What follows them is ignored, and the
  // space before c is kept.
  const ProxyLine line = readProxyLine("2#a#b# c#d#more");
  ASSERT_EQ(line.games.size(), 2U);
  EXPECT_EQ(line.games[1].url, " c");
  EXPECT_EQ(line.games[1].imageUrl, "d");
  // A count that is no number, is negative, does not fit an int or promises more pairs than follow
  // gives an error and no games.
  for (const std::string_view bad : {"2#a#b#c", "x#a#b", "-1", "2147483647#a#b", "99999999999", ""}) {
    EXPECT_THAT(readProxyLine(bad).games, ElementsAre()) << bad;
    EXPECT_NE(readProxyLine(bad).error, "") << bad;
  }
}

TEST(ClickTypeTest, NamesTheViewAndItsLook) {
  EXPECT_EQ(CrossPromotionAnalytics::GetType(AdType::Bubble, 1), "bub");
  EXPECT_EQ(CrossPromotionAnalytics::GetType(AdType::Bubble, 3), "bu");
  EXPECT_EQ(CrossPromotionAnalytics::GetType(AdType::Interstitial, 2), "ib");
  EXPECT_EQ(CrossPromotionAnalytics::GetType(AdType::Banner, 2), "ba");
}

}  // namespace
}  // namespace trevant::PnLib::CrossPromotion
