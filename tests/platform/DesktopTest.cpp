/*
 * Checks the desktop side of the browser, crash reports and game services by what can be observed
 * afterwards: the browser's history, files in the data folder, visible texts and the answers given
 * to callbacks. Requests to the game services are answered in later frames, so the tests run
 * frames before they look. Profile data lasts across a launch, while the tests sign in anew after
 * one.
 */
#include <csignal>

#include "engine/io/Files.h"
#include "engine/ui/Pointer.h"
#include "platform/Analytics.h"
#include "platform/Browser.h"
#include "platform/GameServices.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

class Desktop : public ContentTest {
 protected:
  void signIn() {
    gameServices().activate({.savedGames = true});
    gameServices().signIn({});
    frames(2);
  }

  const GameServiceIds ids;
};

// The refused addresses lack a web scheme or a host, or contain white space. The accepted one
// shows that the scheme may be in capitals and that shell characters pass through unchanged.
TEST_F(Desktop, OnlyWebAddressesReachTheBrowser) {
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "http:///x",
                              "https://example.com/a b", "https://example.com/\n", " https://example.com"}) {
    browser().open(address);
  }
  EXPECT_THAT(browser().history(), IsEmpty());
  browser().open("HTTPS://example.com/?a=1&b=$(x)");
  EXPECT_THAT(browser().history(), ElementsAre("HTTPS://example.com/?a=1&b=$(x)"));
}

// The death assertions raise the signal in a child process, so the test itself lives on and can
// read what the child left in the shared data folder. Turning collection on and off again first
// proves that the handler is really withdrawn.
TEST_F(Desktop, ACrashLeavesAReportOnlyWhileCollectionIsOn) {
  setDataCollection(true);
  setDataCollection(false);
  EXPECT_DEATH(std::raise(SIGABRT), "");
  EXPECT_THAT(dataFolder().list("crashes"), IsEmpty());

  setDataCollection(true);
  // The report must not swallow the signal: the process still has to die of SIGABRT, which is
  // number 6.
  EXPECT_EXIT(std::raise(SIGABRT), testing::KilledBySignal(SIGABRT), "");
  const auto reports = dataFolder().list("crashes");
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_THAT(*dataFolder().read("crashes/" + reports[0]), StartsWith("signal 06\n"));
}

TEST_F(Desktop, GameServicesAnswerOnceInALaterFrameAndFailWhileSignedOut) {
  std::vector<bool> answers;
  const auto collect = [&](bool success) { answers.push_back(success); };
  gameServices().reportScore(10, ids.leaderboardScore, collect);
  gameServices().openSavedGame("slot", [&](const auto& game) { collect(game.has_value()); });
  gameServices().signIn(collect);
  EXPECT_THAT(answers, IsEmpty());
  frames(5);
  // The two requests made before the sign-in fail, although the sign-in succeeds before any of the
  // answers is delivered.
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Desktop, TheProfileOutlivesALaunchAndShowsOnScreensThatHoldTheGame) {
  signIn();
  gameServices().incrementAchievement(ids.achievementDistance1, 5000, {});
  gameServices().incrementAchievement(ids.achievementCoins1, 250, {});
  for (const int score : {900, 1234567, 4000}) gameServices().reportScore(score, ids.leaderboardScore, {});
  seconds(1);
  EXPECT_THAT(visibleTexts(), Contains("Achievement unlocked"));

  launch();
  signIn();
  gameServices().showAchievements();
  frames(2);
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"1 of 5 unlocked", "100 %", "25 %"}));
  // An open system screen holds the game's time, so a second of frames must leave the clock where
  // it was.
  const double heldAt = gameTime().now();
  seconds(1);
  EXPECT_EQ(gameTime().now(), heldAt);
  driver.runScript("tap Close\ngone SystemAchievements");

  gameServices().showLeaderboard();
  frames(2);
  const auto texts = visibleTexts();
  // The best score stands first, although it was reported second.
  EXPECT_LT(std::ranges::find(texts, "1,234,567"), std::ranges::find(texts, "4,000"));
  EXPECT_THAT(texts, Contains("900"));
  driver.runScript("back\ngone SystemLeaderboard");
  EXPECT_FALSE(gameTime().held());
}

TEST_F(Desktop, ThePickerDeletesASaveOnlyAfterASecondTouch) {
  signIn();
  gameServices().commitSavedGame({.name = "slot"}, {.description = "Saved|Phone"}, "bytes", {});
  std::vector<bool> picks;
  gameServices().showSavedGamePicker({.title = "Saves", .maxShown = 5, .allowDelete = true},
                                     [&](const auto& game) { picks.push_back(game.has_value()); });
  driver.tap("Delete");
  EXPECT_THAT(dataFolder().list("cloud"), ElementsAre("slot.bin", "slot.json"));
  driver.runScript("tap Confirm\nwait 0.1");
  EXPECT_THAT(dataFolder().list("cloud"), IsEmpty());
  // Deleting the save also closes the request: the callback hears once, without a game.
  EXPECT_THAT(picks, ElementsAre(false));
}

}  // namespace
}  // namespace trevant
