/*
 * Plays through launches, runs and menus and checks which analytics events end up in the data
 * folder. The log is read back line by line and reduced to event names with parameter names and
 * types, so the tests do not depend on scores or other changing values. Consent has to be answered
 * on the way, as it decides whether anything is written. Launches on the same folder add to one
 * log.
 */
#include <sstream>

#include "drive/ScreenTour.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/crosspromotion/splash/SpriteButtonClicked.h"
#include "game/run/Game.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using AnalyticsJourney = GameTest;

// Text is tested first, then integer. Whatever is neither counts as "real".
std::string_view typeOf(const Json& value) { return value.string() ? "text" : (value.integer() ? "integer" : "real"); }

/// Each recorded event as its name with the names and types of its parameters.
std::vector<std::string> recordedShapes() {
  std::vector<std::string> shapes;
  // A log that does not exist reads as empty and gives no shapes, which is what the test without
  // consent expects.
  std::istringstream lines(dataFolder().read("analytics.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const Json event = Json::parse(line).value();
    // The reference stays good while the parameters are appended, because the vector grows again
    // only in the next round. An event post_score with a score of 12 becomes "post_score
    // score:integer".
    std::string& shape = shapes.emplace_back(event["event"].string().value());
    for (const auto& [name, value] : *event["params"].members()) shape += fmt::format(" {}:{}", name, typeOf(value));
  }
  return shapes;
}

TEST_F(AnalyticsJourney, AFirstRunIsReportedWithConsentAndNotAtAllWithout) {
  // The order is free, but the match is exact: an extra or repeated event fails as well. "endless"
  // is expected twice, with different parameters.
  const std::vector<std::string> reported{"pn_splash_shown",
                                          "app_loaded",
                                          "first_main_menu",
                                          "load_started",
                                          "load_finished",
                                          "load_callback",
                                          "experiment_ID default:text",
                                          "endless states:text",
                                          "post_score score:integer",
                                          "earn_virtual_currency virtual_currency_name:text value:integer",
                                          "endless states:text coins:integer meters:integer revives:integer"};
  for (const std::string answer : {"Accepted", "NotAccepted"}) {
    // Each answer gets its own folder, so events logged after "Accepted" cannot appear under
    // "NotAccepted".
    options.dataDir = folder.path() / answer;
    settings = R"({"consentZone": "ccpa"})";
    launch();
    saveSeasonedPlayer(1'000'000);
    driver.tap(answer);
    reachMainMenu(driver);
    play("tap Play\nuntil GuiHud");
    // One coin is collected by hand, so the run has some even if the runner meets none.
    Game::Instance()->setCollectableCollided(ePowerUpType::coin, {});
    play("until GuiContinue 180\ngone GuiContinue\nwait 1");
    EXPECT_THAT(recordedShapes(),
                testing::UnorderedElementsAreArray(answer == "Accepted" ? reported : std::vector<std::string>()));
  }
}

TEST_F(AnalyticsJourney, OnlyTheFirstLaunchReportsTheExperiment) {
  settings = R"({"consentZone": "ccpa"})";
  for (int launches = 0; launches < 2; ++launches) {
    launch();
    // The consent given at the first launch holds for the second.
    if (launches == 0) driver.tap("Accepted");
    reachMainMenu(driver);
    // A different stored id must not make the second launch report the experiment again.
    prefs().setString("last_experiment_id", "an earlier one");
  }
  // Both launches wrote to the same log: app_loaded appears twice, and the events of a first
  // launch once.
  const auto shapes = recordedShapes();
  EXPECT_EQ(std::ranges::count(shapes, "app_loaded"), 2);
  for (const char* once : {"first_main_menu", "load_callback", "experiment_ID default:text"}) {
    EXPECT_EQ(std::ranges::count(shapes, once), 1) << once;
  }
}

TEST_F(AnalyticsJourney, TheTutorialAndTheButtonsReportThemselves) {
  settings = R"({"consentZone": "gdpr"})";
  launch();
  play("tap Accept\nuntil Continue\nwait 0.5");
  // The button's object name is looked up at run time, as the script cannot know it beforehand.
  driver.tap(findOfType<SpriteButtonClicked>()->object().name());
  play(R"(tap Continue
          tap OnAchievementsButtonClick
          tap Close
          tap OnLeaderboardButtonClick
          tap Close
          tap Play
          autoplay 900
          until GuiContinue 180
          gone GuiContinue)");
  // Opens the game over screen directly, so that Restart can be tapped for "play_again" whatever
  // screens would have followed the loss.
  Game::Instance()->changeGui("GuiGameOver");
  play("tap Restart\ntap setPause\ntap MainMenu\nuntil GuiMainMenu\nwait 0.5");
  driver.tap("OnButtonClose");
  driver.tap("SelectCharacter");
  // A superset is enough here, since the journey records other events too.
  EXPECT_THAT(recordedShapes(), testing::IsSupersetOf({"pn_splash_clicked game_clicked:text", "achievement_pressed",
                                                       "leaderboard_pressed", "tutorial_begin", "tutorial_complete",
                                                       "play_again", "shop_pressed"}));
}

}  // namespace
}  // namespace trevant
