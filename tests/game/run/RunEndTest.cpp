/*
 * Checks what a run leaves behind and what comes after it: score, upgrades, coins, achievement
 * steps, the screen that opens and the place of a revive. The tests lose on purpose, wait for a
 * screen by name, and then continue or start anew. Store stocks are set directly through the
 * shared store. Where saved results matter, `launch()` comes before the reading, so that they are
 * looked up after a new start.
 */
#include "content/Materials.h"
#include "content/streets/obstacles/Obstacles.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/materials/MaterialsController.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "platform/Settings.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

class RunEndTest : public RunTest {
 protected:
  void loseAndContinue() {
    play("until GuiContinue");
    // False does not end the run: the pit test plays on after this call. The revive test passes
    // true and finds its revive spent.
    game().SetContinue(false);
  }

  void leaveNoWayToContinue() {
    // A part of a revive must not count as a whole one.
    MyStore::Instance()->FindRevives()->stock = 0.9F;
    play("network off");
  }

  /// Whether the bend changes within a long stretch of running.
  bool bendDrifts() {
    // A short distance makes the bend choose its next target soon enough to be seen within the
    // time limit.
    findOn<MaterialsController>("MaterialsController")->_maxDistance = 5;
    const Vec4 before = materials::world()->getVector("_curveAxis");
    return runUntil([&] { return glm::distance(materials::world()->getVector("_curveAxis"), before) > 1; }, 10);
  }
};

TEST_F(RunEndTest, ScoreFollowsTheDistanceTimesTheMultiplierButNotATeleport) {
  startBareRun();
  runTo(50);
  EXPECT_NEAR(game().getScore(), 50, 1);
  game().getPlayer()->setPosition({0, 0, 200});
  take(ePowerUpType::scoremultiplier);
  take(ePowerUpType::scoremultiplier);
  EXPECT_FLOAT_EQ(game().getScoreMultiplierTimer(), 2 * game().MaxScoreMultiplierTimer);
  runTo(250);
  // The first 50 units give 50 points and the jump to 200 gives none. The last 50 count double,
  // which makes 150. Two multipliers add up in time but not in strength; at four times the score
  // would be 250.
  EXPECT_NEAR(game().getScore(), 150, 3);
  EXPECT_NEAR(game().getRunSpeedFactor(), 1 + 250 * Common::cPositionFactor, 0.001F);
  game().getPlayer()->setPosition({0, 0, 20000});
  frames(2);
  // At z 20000 the factor has reached its upper limit and no longer follows the distance.
  EXPECT_FLOAT_EQ(game().getRunSpeedFactor(), 40.0F / 15);
}

TEST_F(RunEndTest, UpgradesCountFromTheNextRunStart) {
  startBareRun();
  MyStore::Instance()->FindProductPowerUpUpgrade(ePowerUpType::magnet)->stock = 2;
  MyStore::Instance()->GiveProduct("initialscoremultiplier", 2);
  take(ePowerUpType::magnet);
  take(ePowerUpType::magnet);
  // Two magnets in a row leave the time of one, and the upgrade bought during this run does not
  // count yet.
  EXPECT_FLOAT_EQ(game().getMagnetTimer(), game().MaxMagnetTimer);
  startRun();
  EXPECT_FALSE(game().getMagnet());
  // One plus the two initial multipliers in stock; the power-up taken below doubles this to 6.
  EXPECT_EQ(game().getInGameScoreMultiplier(), 3);
  take(ePowerUpType::magnet);
  take(ePowerUpType::scoremultiplier);
  EXPECT_FLOAT_EQ(game().getMagnetTimer(), game().MaxMagnetTimer + 10);
  EXPECT_EQ(game().getInGameScoreMultiplier(), 6);
}

TEST_F(RunEndTest, OfflineARunIsScoredPaidAndShownWithoutAnOffer) {
  startBareRun();
  leaveNoWayToContinue();
  const int balance = MyStore::Instance()->FindCoin()->count();
  for (int coin = 0; coin < 7; ++coin) take(ePowerUpType::coin);
  runTo(30);
  crash();
  play("until GuiNewRecord 6");
  // Read before the relaunch, to be compared with the best score found after it.
  const int score = game().getScore();

  launch();
  play("tap Continue\nuntil Streets");
  EXPECT_EQ(Configuration::Instance()->getBestScore(), score);
  EXPECT_EQ(Configuration::Instance()->getGameRun(), 1);
  EXPECT_EQ(MyStore::Instance()->FindCoin()->count(), balance + 7);
  EXPECT_EQ(Game::GetSessionCount(), 2);
}

TEST_F(RunEndTest, AScoredRunSendsItsAchievementStepsTwice) {
  startBareRun();
  GoogleServiceManager::Instance()->Authenticate([](bool /*success*/) {});
  for (int coin = 0; coin < 257; ++coin) take(ePowerUpType::coin);
  crash();
  play("until GuiContinue");
  // Moves the character after the crash and before the reward is shown, so this is the distance
  // that gets reported.
  game().getPlayer()->setPosition({0, 0, 3456.7F});
  game().setShowReward();
  frames(2);
  launch();

  const GameServiceIds ids;
  const Json steps = (*Json::parse(*dataFolder().read("profile.json")))["achievements"];
  for (const std::string& distance : {ids.achievementDistance1, ids.achievementDistance2, ids.achievementDistance3}) {
    // A distance of 3456.7 makes 345 whole steps of ten, and sent twice that is 690. In the same
    // way 257 coins make 25 steps and are stored as 50.
    EXPECT_EQ(steps[distance].number(), 2 * 345) << distance;
  }
  for (const std::string& coins : {ids.achievementCoins1, ids.achievementCoins2}) {
    EXPECT_EQ(steps[coins].number(), 2 * 25) << coins;
  }
}

TEST_F(RunEndTest, TheFirstAfterRunScreenThatAppliesOpens) {
  // A best score well above what this short run earns keeps the record screen from opening first.
  prefs().setInt("BestScore", 1000);
  startBareRun();
  leaveNoWayToContinue();
  crash();
  play("until GuiGameOver 6");
  startRun();
  take(ePowerUpType::surprisebox);
  crash();
  play("until GuiRewards 6");
  startRun();
  take(ePowerUpType::surprisebox);
  // The box alone leads to the rewards screen; with this bonus also set, its own screen takes
  // precedence.
  game().setCollectableBonusCollided(eTypeSurpriseBonus::bonusSurpriseBox);
  crash();
  play("until GuiBonusSurpriseBox 6");
}

TEST_F(RunEndTest, AReviveIsSpentAndPutsTheCharacterBackInItsLaneOnAClearStreet) {
  startBareRun();
  MyStore::Instance()->FindRevives()->stock = 1;
  play("network off\nswipe right\nwait 3");
  crash();
  play("until GuiContinue");
  const float lostAt = position().z;
  game().SetContinue(true);
  // The height is compared with itself, so this line checks only lane and distance; the next one
  // checks the height.
  EXPECT_EQ(position(), Vec3(3, position().y, lostAt - 25));
  EXPECT_NEAR(position().y, 0, 0.01F);
  EXPECT_EQ(MyStore::Instance()->getProductCount("revives"), 0);
  EXPECT_EQ(gameTime().scale, Common::cCountDownTimeScale);
  play("until GuiHud");
  runTo(lostAt + 20);
  EXPECT_EQ(game().RunCount, 2);
  EXPECT_EQ(gameTime().scale, Common::cTimeScale);
}

TEST_F(RunEndTest, AReviveLandsOnSolidStreet) {
  struct Case {
    const char* what;
    streets::FloorPlan plan;
    float z;
  };
  openMenu();
  // The expected places lie 50 apart: 75 is the first choice for a loss at 100, and a pit at or
  // just ahead of it moves the revive to 25. In the last plan 75, 25, -25, -75 and -125 all fall
  // into pits, which leaves 59.
  for (const Case& each :
       {Case{"a fracture", {.pits = {{70, 78}}, .fractured = true}, 25}, Case{"a hole", {.pits = {{70, 78}}}, 25},
        Case{"a hole just ahead", {.pits = {{78, 86}}}, 25},
        Case{"only pits and the track's end",
             {.pits = {{-128, -120}, {-78, -70}, {-28, -20}, {22, 30}, {70, 78}}},
             59}}) {
    useBareStreets(each.plan);
    game().Init();
    EXPECT_EQ(game().getPositionZRevivePlayer({0, 0, 100}), each.z) << each.what;
  }

  // The street lies at -10 beneath a roof whose top is at 0, so a height taken from the topmost
  // surface would be wrong.
  useBareStreets({.entryLevel = -10, .exitLevel = -10, .roof = {0, 100}, .roofTop = 0});
  game().Init();
  EXPECT_NEAR(Game::getPositionYRevivePlayer({0, 0, 50}), -10, 0.01F) << "not on the roof of a sewer";
}

TEST_F(RunEndTest, AFallIntoAPitIsLostAndCanBeContinued) {
  openMenu();
  for (const bool fractured : {false, true}) {
    useBareStreets({.pits = {{40, 48}}, .fractured = fractured});
    startRun();
    play("until GuiContinue");
    EXPECT_GT(camera().position().y, 2) << "the camera stays out of the pit";
    loseAndContinue();
    play("until GuiHud");
    // The same pit still lies at 40 after the continue, so it has to be jumped this time.
    runTo(37);
    play("swipe up");
    runTo(70);
    EXPECT_NEAR(position().z - camera().position().z, 10, 1) << fractured;
  }
}

TEST_F(RunEndTest, TheBendDriftsAgainAfterAContinueAndInANewRun) {
  startBareRun();
  crash();
  loseAndContinue();
  EXPECT_TRUE(bendDrifts());
  crash();
  frames(2);
  startRun();
  EXPECT_TRUE(bendDrifts());
}

TEST_F(RunEndTest, TheBackgroundPausesAndTheMenuRebuildsTheWorldAfterAStore) {
  startBareRun();
  play("wait 1\nbackground\nuntil GuiMissions");
  const Vec3 pausedAt = position();
  play("wait 1");
  EXPECT_EQ(position(), pausedAt);

  const Handle<Game> controller = Game::Instance();
  // Leaves the pause by setting the time scale directly, without going through the pause screen.
  gameTime().scale = Common::cTimeScale;
  game().LoadSceneIngame();
  game().setBoardSelection();
  play("until GuiBoardSelection2");
  game().setMainMenu();
  play("until GuiMainMenu\nwait 3");
  EXPECT_EQ(Game::Instance(), controller);
  // Coming back to the menu must keep the one controller and not add a second beside it.
  EXPECT_EQ(findAllOfType<Game>().size(), 1U);
  startRun();
  runTo(20);
}

TEST(GameTextTest, BreaksLinesAtSpaces) {
  EXPECT_EQ(Game::DividirTexto("run for it", 10), "run for it");
  // With a width of 9, "run for" fits but "run for it" needs 10, so "it" moves to the next line.
  // The case above shows that a text of exactly the width stays whole.
  EXPECT_EQ(Game::DividirTexto("run for it or be caught", 9), "run for\nit or be\ncaught");
}

}  // namespace
}  // namespace trevant
