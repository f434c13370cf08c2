/*
 * Follows the start of the game from launch to the main menu, under different platforms, consent
 * zones, remote parameters, ads and impatient input. Most cases get a data folder of their own, so
 * nothing saved by one reaches the next. Where a test is about what persists, it launches again on
 * the same folder. Progress is measured in game time and by the active scene, which goes from
 * "Loading" to "Game". Remote values take two launches: the first fetches them and the next one
 * uses them.
 */
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"
#include "game/progress/startup/ResourcesLoader.h"
#include "game/run/Game.h"
#include "game/services/parameters/ServerParameters.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Browser.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace trevant {
namespace {

using testing::HasSubstr;

/// Counts how often the scene "Game" is loaded.
class GameLoads final : public Component {
 public:
  int count = 0;

  // Without this the counter would be destroyed with the scene it was created in, before "Game"
  // arrives.
  void awake() override { keepAcrossScenes(object()); }
  void onSceneLoaded(const std::string& scene) override { count += scene == "Game" ? 1 : 0; }
};

class StartUp : public GameTest {
 protected:
  /// A first launch, on a data folder of its own.
  void launchFresh(std::string chosen) {
    // The folders are named "1", "2" and so on, so a loop over cases starts each from nothing
    // saved.
    options.dataDir = folder.path() / std::to_string(++launches_);
    settings = std::move(chosen);
    launch();
  }
  /// Presses "Continue" when it is offered; returns the game time at which the game scene is there.
  double reachGame() {
    // Some starts reach the game without offering "Continue", so either one ends the first wait,
    // and the button is tapped only if the game is not there yet. A start that hangs fails after
    // 60 seconds.
    const auto arrived = [] { return scenes().active() == "Game"; };
    driver.waitFor([&] { return arrived() || Driver::find("Continue"); }, 60, "the loading scene");
    if (!arrived()) driver.tap("Continue");
    driver.waitFor(arrived, 10, "the game scene");
    frames(2);
    return gameTime().now();
  }
  /// A launch on which those remote parameters are active.
  void launchWithRemote(const Json& remote, Json chosen = Json::Members()) {
    // The first launch fetches the file and goes as far as Loader. The second keeps the same data
    // folder and therefore finds the values stored.
    const auto file = folder.path() / "remote.json";
    EXPECT_TRUE(writeFile(file, remote.dump()));
    launchFresh(chosen.set("remoteConfig", file.string()).dump());
    play("until Loader");
    launch();
  }
  // The result is 0 both before an answer is given and after "Decline".
  static int consentStatus() { return prefs().getInt("Consent_value"); }
  static bool collected() { return dataFolder().exists("analytics.jsonl"); }

 private:
  int launches_ = 0;
};

TEST_F(StartUp, EveryPlatformReachesTheGameWithinItsBoundedWaits) {
  // The bounds are seconds of game time. For "iphone" the waits add up to 1 + 5 + 21 + 5 = 32,
  // with 35 as the limit; for "other" they come to 41, with 44 as the limit.
  const struct {
    const char* settings;
    double atLeast;
    double atMost;
  } cases[]{{"{}", 1.5, 3},
            {R"({"online": false})", 5.5, 6.5},
            {R"({"platform": "editor"})", 1.5, 3},
            {R"({"platform": "editor", "online": false})", 5.5, 6.5},
            // One poll, the tracking request, 21 waits for an interstitial, the loading interstitial.
            {R"({"platform": "iphone"})", 1 + 5 + 21 + 5, 35},
            {R"({"platform": "iphone", "online": false})", 5 + 5, 11.5},
            {R"({"platform": "other"})", 10 + 5 + 21 + 5, 44}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.settings);
    launchFresh(each.settings);
    const double arrival = reachGame();
    EXPECT_GE(arrival, each.atLeast);
    EXPECT_LE(arrival, each.atMost);
    // No question was answered in these cases, so nothing may have been recorded.
    EXPECT_FALSE(collected());
  }
}

TEST_F(StartUp, EachConsentAnswerIsAwaitedStoredAndDecidesOverCollection) {
  const struct {
    const char* zone;
    const char* answer;
    int status;
    bool collects;
  } cases[]{{"gdpr", "SystemConsent/Accept", 1, true},
            {"gdpr", "SystemConsent/Decline", 0, false},
            {"ccpa", "GuiCCPA/Accepted", 2, true},
            {"ccpa", "GuiCCPA/NotAccepted", 3, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.answer);
    launchFresh(Json().set("consentZone", each.zone).dump());
    // 20 seconds without an answer must neither store a value nor log that the wait was given up.
    seconds(20);
    EXPECT_EQ(consentStatus(), 0) << "nothing is stored while the player thinks";
    EXPECT_EQ(appLog().count("No answer came"), 0);
    driver.tap(each.answer);
    reachGame();
    EXPECT_EQ(consentStatus(), each.status);
    ASSERT_EQ(collected(), each.collects);
    if (each.collects) {
      EXPECT_THAT(*dataFolder().read("analytics.jsonl"), HasSubstr(R"({"event":"app_loaded","params":{}})"));
    }
    // After "Decline" the stored 0 looks the same as no answer, so the relaunch is checked just
    // for the other answers.
    if (each.status == 0) continue;
    launch();
    // Nobody answers at this launch, so a repeated question would hold up reachGame().
    EXPECT_LT(reachGame(), 3) << "an answered question is not asked again";
  }
}

TEST_F(StartUp, AMissingConsentPopUpIsGivenUp) {
  launchFresh(R"({"consentZone": "ccpa"})");
  play("until GameLauncher");
  // With the pop-up gone no answer can come. The start must go on by itself after 6.5 to 8.1
  // seconds, with nothing stored.
  destroy(PrivacyManager::Instance()->CCPA);
  EXPECT_NEAR(reachGame(), 7.3, 0.8);
  EXPECT_EQ(consentStatus(), 0);
}

TEST_F(StartUp, ARemoteSourceThatFailsLeavesTheDefaults) {
  LoopbackServer server;
  // The sources fail in different ways: no reply, an unknown path, a body that is not JSON, status
  // 429, a body that breaks off, and a file that does not exist.
  server.stall("/slow");
  server.serve("/rubbish", "<html>\xFF\xFE");
  server.serve("/busy", "{}", 429);
  server.cutShort("/cut", R"({"speed_multiplier": 150})");
  for (const std::string& source : {server.url("/slow"), server.url("/absent"), server.url("/rubbish"),
                                    server.url("/busy"), server.url("/cut"), std::string("/no/such/file")}) {
    SCOPED_TRACE(source);
    launchFresh(Json().set("remoteConfig", source).dump());
    // The stalled source may take up to 8 seconds, because its wait has to run out. The others
    // fail sooner.
    EXPECT_LT(reachGame(), source.ends_with("slow") ? 8 : 4);
    EXPECT_EQ(ServerParameters::Instance()->SpeedMultiplier, 100);
  }
}

TEST_F(StartUp, FetchedValuesCountFromTheNextLaunchAndAreCachedForHalfAnHour) {
  // Argument {0} is the factor for the board price and {1} the speed in percent. Doubled braces
  // come out as single ones.
  const auto document = [](int factor, int speed) {
    return fmt::format(R"({{"speed_multiplier": {1}, "multipliers": {{"board_skin_price": 1, "board_price": {0},
        "upgrade_prices": {{"jetpack": 1, "shoes": 1, "magnet": 1, "score_multiplier": 1, "board": 1}},
        "rewarded_coins": 1, "character_price": 1}}}})",
                       factor, speed);
  };
  LoopbackServer server;
  server.serve("/p", document(2, 120));
  launchFresh(Json().set("remoteConfig", server.url("/p")).dump());
  reachGame();
  // Taken at the first launch, where the fetched values do not count yet: the board price is still
  // 300. This speed is the base for the factors below.
  const float speed = Game::Instance()->BaseRunSpeed;
  EXPECT_EQ(ServerParameters::Instance()->BoardsConsumablePrice, 300);
  server.serve("/p", document(3, 150));

  // After 0.48 hours the cache still holds: 1 request, and the first document gives 300 * 2 = 600.
  // Another 0.03 hours make 0.51, so a second request is sent, but its values wait. The third
  // launch uses them without asking again: 300 * 3 = 900 and 1.5 times the speed.
  const struct {
    double hoursLater;
    int requests;
    int price;
    float speedFactor;
  } launches[]{{0.48, 1, 600, 1.2F}, {0.03, 2, 600, 1.2F}, {0, 2, 900, 1.5F}};
  for (const auto& each : launches) {
    play(fmt::format("clock {}", each.hoursLater));
    launch();
    reachGame();
    EXPECT_EQ(server.count("/p"), each.requests);
    EXPECT_EQ(ServerParameters::Instance()->BoardsConsumablePrice, each.price);
    EXPECT_FLOAT_EQ(Game::Instance()->BaseRunSpeed, speed * each.speedFactor);
  }
}

TEST_F(StartUp, EachSplashModeTakesItsRoad) {
  for (const int panel : {0, 1}) {
    for (const int interstitial : {0, 1}) {
      SCOPED_TRACE(fmt::format("panel {}, interstitial {}", panel, interstitial));
      // The two switches are stored by one launch and take effect in the next, which is the one
      // watched below.
      const Json config = Json()
                              .set("splash_crosspromotion_enabled", panel)
                              .set("splash_interstitial_enabled", interstitial)
                              .set("splash_crosspromotion_btn_continue", 0)
                              .set("splash_crosspromotion_ad_order", "")
                              .set("crosspromotion_spenders", 1);
      launchWithRemote(Json().set("crosspromotion_config", config), Json().set("ads", "all"));
      bool sawPanel = false;
      bool sawAd = false;
      // Panel and ad may be gone again before the game scene arrives, so once seen they stay
      // noted.
      ASSERT_TRUE(runUntil([&] {
        sawPanel = sawPanel || findOfType<GUI_SplashCrossPromotion>();
        sawAd = sawAd || Driver::find("SystemAd");
        return scenes().active() == "Game";
      }));
      EXPECT_EQ(sawPanel, panel == 1);
      EXPECT_EQ(sawAd, interstitial == 1);
    }
  }
}

TEST_F(StartUp, AnImpatientPlayerGetsOneAdAndOneGameSceneAndTheFadeClears) {
  launchFresh(R"({"ads": "all"})");
  // The counter must exist before the game scene loads, or it would miss the first load.
  const auto& loads = createObject("Counter").add<GameLoads>();
  play("until Continue");
  const auto loader = findOfType<ResourcesLoader>();
  // Continue() is called twice before the ad and once after it. Together the calls must lead to
  // one OnLoaded() and one load of the scene.
  loader->Continue();
  loader->Continue();
  play("until SystemAd\ngone SystemAd");
  loader->Continue();
  play("until GuiMainMenu");
  EXPECT_EQ(appLog().count("Call OnLoaded()"), 1);
  EXPECT_EQ(loads.count, 1);
  // The fade's image may be inactive by now, so inactive ones are searched too. Any alpha left
  // would still tint the menu.
  EXPECT_EQ(Driver::find("Fade")->getInChildren<Image>(Inactive::include)->color.a, 0);
}

TEST_F(StartUp, TheBackKeyClosesTheInformationAndThenThePanel) {
  play("until Continue");
  const auto panel = findOfType<GUI_SplashCrossPromotion>();
  panel->ShowInfoPanel();
  // The first press closes the information and leaves the loading scene active. The second closes
  // the panel, and the start goes on to the menu.
  play("wait 0.1\nback\nwait 1");
  EXPECT_FALSE(panel->_panelInfo->active());
  EXPECT_EQ(scenes().active(), "Loading");
  play("back\nuntil GuiMainMenu 5");
}

TEST_F(StartUp, ComingBackFromAPromotedGameContinues) {
  // Going to the background and back is not enough to continue. It takes AdOpened as well, which
  // is set before the second time.
  play("until Continue\nbackground\nwait 1");
  EXPECT_EQ(scenes().active(), "Loading");
  findOfType<ResourcesLoader>()->AdOpened = true;
  play("background\nuntil GuiMainMenu 5");
}

}  // namespace
}  // namespace trevant
