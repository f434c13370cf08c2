/*
 * Covers the screens of a running game: tutorial, pause, countdown, indicators, mission banner and
 * bonus stage cards. Most tests begin inside a run with the HUD open and change the game's state
 * directly, by a timer, a collision flag or a finished mission. They then let a few frames or
 * seconds pass and read what is shown. The time scale matters throughout: it tells whether the run
 * stands still, and some tests set it to keep the runner or a timer from moving on.
 */
#include "ScreensTest.h"
#include "engine/ui/Graphic.h"
#include "game/gui/hud/GuiHud.h"
#include "game/gui/hud/GuiTutorialBonusStage.h"
#include "game/progress/Configuration.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

// The base SetUp must come first, since reaching the menu needs what it prepares. The tests start
// without revives and add the ones they need.
class RunScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    reachMenu();
    startRun();
  }

  static GuiHud& hud() { return *findOfType<GuiHud>(); }
  // Brings the loss at a chosen moment, where loseRun waits for an obstacle. It returns as soon as
  // the state is lose, which can be before GuiContinue opens.
  void crash() {
    game().getPlayerController()->FrontCollided = true;
    driver.waitFor([] { return game().GameState == eGameState::lose; }, 1, "the loss");
  }
};

// Uses the plain fixture, because the other one saves a seasoned player, who would not get the
// tutorial.
TEST_F(ScreensTest, AFirstLaunchTeachesThenScoresAndARelaunchRemembers) {
  reachMainMenu(driver);
  EXPECT_EQ(openScreens(), "GuiMainMenu");
  std::set<std::string> seen;
  // Every 20th frame is enough to catch a text that stays up for a while, and the set drops
  // repeats.
  driver.afterFrame = [&] {
    if (gameTime().frame() % 20 == 0) std::ranges::copy(visibleTexts(), std::inserter(seen, seen.end()));
  };
  startRun();
  // The back key must not pause the tutorial, which has no pause button either.
  play("back");
  EXPECT_EQ(openScreens(), "GuiTutorial GuiHud");
  EXPECT_FALSE(Driver::find("setPause"));
  play("autoplay 450\nuntil setPause 1");
  // The callback holds a reference to seen, so it is removed before the later steps, whose texts
  // do not belong to the tutorial.
  driver.afterFrame = nullptr;
  EXPECT_THAT(seen, testing::IsSupersetOf({"Swipe up to jump", "Swipe down to duck", "Swipe left", "Swipe right",
                                           "Double-tap to ride a hoverboard", "You've got it. Run!"}));

  loseRun();
  game().SurpriseCollected = false;
  play("gone GuiContinue 9\nuntil GuiNewRecord 3\ntap Continue\nuntil Restart");
  const std::pair result(game().getScore(), coins());
  EXPECT_GT(result.second, 0);

  // The main menu would add the first daily gift.
  launch();
  play("until Continue");
  EXPECT_EQ(std::pair(Configuration::Instance()->getBestScore(), coins()), result);
  EXPECT_TRUE(Configuration::Instance()->getTutorialFinished());
}

TEST_F(RunScreensTest, PauseStopsTheRunAndTheCountdownGivesItBack) {
  play("tap setPause\nwait 0.1");
  const Vec3 stopped = game().getPlayer()->position();
  play("wait 1");
  EXPECT_EQ(game().getPlayer()->position(), stopped);
  EXPECT_TRUE(shows("PAUSED"));

  play("back\nwait 0.2");
  // The digits are read about 0.2, 0.65 and 1.1 seconds after the key press. By 1.55 seconds the
  // HUD must be back.
  for (const char* digit : {"3", "2", "1"}) {
    EXPECT_EQ(openScreens(), "GuiCountDown");
    EXPECT_TRUE(shows(digit)) << digit;
    play("wait 0.45");
  }
  EXPECT_EQ(openScreens(), "GuiHud");
  EXPECT_EQ(gameTime().scale, Common::cTimeScale);

  // Leaving from the pause must restore the time scale too, or the menu would stand still.
  play("back\ntap MainMenu\nuntil GuiMainMenu 1");
  EXPECT_EQ(gameTime().scale, Common::cTimeScale);
  EXPECT_EQ(game().getScore(), 0);
}

TEST_F(RunScreensTest, ACountdownThatAPauseOrALossClosesResumesNothing) {
  // One revive for each of the two countdowns below.
  MyStore::Instance()->FindRevives()->stock = 2;
  loseRun();
  // Two seconds are longer than the whole countdown, so one that still ran beneath the pause would
  // have started time again.
  play("tap ReviveOnClick\nuntil GuiCountDown 1\nbackground\nwait 2");
  EXPECT_EQ(openScreens(), "GuiMissions");
  EXPECT_EQ(gameTime().scale, 0);

  play("tap Resume\nuntil GuiHud 2");
  loseRun();
  play("tap ReviveOnClick\nuntil GuiCountDown 1");
  // Here the loss comes during the countdown. Time must run on at its usual scale, and GuiContinue
  // must end up alone, with no HUD opened by the old countdown.
  crash();
  play("wait 0.1");
  EXPECT_EQ(gameTime().scale, Common::cTimeScale);
  play("until GuiContinue 3");
  EXPECT_EQ(openScreens(), "GuiContinue");
}

TEST_F(RunScreensTest, IndicatorsTakeTheFirstFreeSlotAndTheirBadgesRunDown) {
  // All three are collected before a frame passes. The slots then go to magnet, shoes and
  // multiplier, not in the order of collection.
  for (const auto type : {ePowerUpType::scoremultiplier, ePowerUpType::magnet, ePowerUpType::shoes}) collect(type);
  frames(1);
  EXPECT_EQ(std::tuple(hud().PWPMagnet.slot, hud().PWPShoes.slot, hud().PWPMultiplier.slot), std::tuple(0U, 1U, 2U));

  PlayerController& player = *game().getPlayerController();
  // Stopped time keeps the timers at the values set below. The badge is green above 6 seconds,
  // orange from 6 down to just above 3, and red from 3 on.
  gameTime().scale = 0;
  for (const auto& [timer, badge] : {std::pair{6.1F, hud().SpriteCocardaGreen},
                                     {6.0F, hud().SpriteCocardaOrange},
                                     {3.1F, hud().SpriteCocardaOrange},
                                     {3.0F, hud().SpriteCocardaRed}}) {
    player.ShoesTimer = timer;
    frames(2);
    EXPECT_EQ(hud().PWPShoes.cocarda->sprite, badge) << timer;
  }

  // The ended shoes free slot 1 while the multiplier keeps slot 2, so the board must move into
  // slot 1.
  player.ShoesTimer = 0;
  player.BoardTimer = 5;
  frames(1);
  EXPECT_FALSE(hud().PWPShoes.object->activeSelf());
  EXPECT_LT(glm::distance(hud().PWPBoard.object->position(), hud().PWPPositions[1]->position()), 1e-3F);
}

TEST_F(RunScreensTest, TheBannerAnnouncesEachCompletionInTurnWithItsOwnValues) {
  MissionManager& missions = *MissionManager::Instance();
  // A copy, so the loops below still have the finished missions if the manager replaces them.
  const std::vector<Mission> active = missions.GetActiveMissions();
  // True when the goal names the mission's quantity and ends with "in one run" exactly if the
  // mission demands that.
  const auto announces = [](const Mission& mission) {
    const std::string goal = Driver::find("Mission Banner/Goal")->get<Text>()->text;
    return goal.find(std::to_string(mission.Quantity)) != std::string::npos &&
           goal.ends_with("in one run") == mission.inOneRun();
  };
  // The runner must not reach an obstacle; the banner counts real time.
  gameTime().scale = 0.05F;
  // The missions are all completed at once, so their banners have to queue. They are read after
  // 1.5 seconds and then 3 seconds apart.
  for (const Mission& mission : active) missions.progressMission(mission.Type, mission.Quantity);
  play("wait 1.5");
  for (const Mission& mission : active) {
    EXPECT_TRUE(announces(mission)) << mission.Id;
    play("wait 3");
  }
  const int needed = missions.GetCompletedRewards().back().MissionQuantity;
  EXPECT_TRUE(shows(fmt::format("Missions completed {0}/{0}", needed)));
  play("gone Frame 3");
}

TEST_F(RunScreensTest, ACompletionThatWaitsWhenALossClosesTheHudIsAnnouncedByTheNextOne) {
  MyStore::Instance()->FindRevives()->stock = 1;
  game().addGui("guiStartBonusStage");
  MissionManager& missions = *MissionManager::Instance();
  const Mission mission = missions.GetActiveMissions().front();
  missions.progressMission(mission.Type, mission.Quantity);
  // Two frames after the completion the run is lost, with the card still open. The announcement
  // must survive until the HUD that follows the revive.
  frames(2);
  crash();
  play("until GuiContinue 3\ntap ReviveOnClick\nuntil GuiHud 5");
  driver.waitFor([] { return bool(Driver::find("Mission Banner/Goal")); }, 1, "the banner");
  EXPECT_THAT(Driver::find("Mission Banner/Goal")->get<Text>()->text,
              testing::HasSubstr(std::to_string(mission.Quantity)));
}

TEST_F(RunScreensTest, ACardReusesTheHudButOpensNoneOverALostRun) {
  gameTime().scale = 1;
  // The score multiplier stays hidden while the card is up. It returns with the same HUD, as
  // openScreens() lists GuiHud once.
  hud().hideHud();
  game().addGui("guiFinishBonusStage");
  play("wait 1");
  EXPECT_FALSE(shows("x1"));
  play("gone guiFinishBonusStage 1\nwait 0.4");
  EXPECT_EQ(openScreens(), "GuiHud");
  EXPECT_TRUE(shows("x1"));

  // This time the run is lost under the card. When the card ends, it must not bring a HUD over
  // GuiContinue.
  game().addGui("guiStartBonusStage");
  frames(2);
  crash();
  play("wait 3");
  EXPECT_EQ(openScreens(), "GuiContinue");
}

TEST_F(RunScreensTest, TheBonusTutorialLetsOnlyTheAskedSwipeThrough) {
  const auto tutorial = game().addGui("GuiTutorialBonusStage")->get<GuiTutorialBonusStage>();
  frames(2);
  gameTime().scale = Common::cNearStopTimeScale;
  tutorial->setState(eTutorialBonusState::turnLeft);
  // The wrong swipes and the back key leave time almost stopped. The left swipe then gets through
  // and changes the lane.
  play("wait 0.1\nswipe right\nswipe up\nback\nwait 0.1");
  EXPECT_EQ(gameTime().scale, Common::cNearStopTimeScale);
  play("swipe left\nwait 0.2");
  EXPECT_EQ(game().getPlayerController()->carril(), eCarril::left);

  tutorial->setState(eTutorialBonusState::finish);
  // The flag is stored at once and the pause button returns within 0.1 seconds, while the tutorial
  // screen may take up to 2 seconds to go.
  EXPECT_EQ(prefs().getInt(Common::keyBonusTutorialFinished), 1);
  play("until setPause 0.1\ngone GuiTutorialBonusStage 2");
}

}  // namespace
}  // namespace trevant
