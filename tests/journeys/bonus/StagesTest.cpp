/*
 * Plays the bonus stages from entrance to return: won by the bot, failed in several ways, paused,
 * and left for the menu. Most tests start a run on bare streets, enter a stage, cause one event
 * and then let the shared check wait for the end card and prove that the run goes on where it was
 * left. That check finishes by crashing the runner, so it has to be the last thing done with a
 * run.
 */
#include <cmath>
#include <set>

#include "content/bonus/Bonus.h"
#include "content/bonus/Layouts.h"
#include "content/streets/obstacles/Obstacles.h"
#include "drive/Bot.h"
#include "game/Tags.h"
#include "game/run/bonus/BonusTriggers.h"
#include "game/run/pickups/BonusController.h"
#include "game/run/pickups/BonusSpawner.h"
#include "game/run/track/StreetController.h"
#include "journeys/bonus/BonusJourney.h"

namespace trevant {
namespace {

using enum eTypeBonusStage;
constexpr std::string_view wonCard = "guiFinishBonusStage";
constexpr std::string_view failedCard = "guiFinishFailedBonusStage";

using StagesTest = BonusJourney;

TEST_F(StagesTest, TheBotWinsEveryLayoutAndTheJumpScoresNothing) {
  openMenu();
  useBareStreets();
  const auto layouts = bonus::manager().inspect<ManagerBonusStage>()->bonusStage;
  ASSERT_EQ(layouts.size(), 7U);
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.id);
    startRun();
    // The flag is read before the stage is entered, so it must still be 0 for a tutorial layout
    // and set by the time any other layout has its turn.
    EXPECT_EQ(prefs().getInt(Common::keyBonusTutorialFinished) == 0, layout.isTutorial);
    // A tutorial layout is not named, so that the manager's own choice of it is tested too.
    enter(layout.typeBonus, layout.isTutorial ? "" : layout.id);
    EXPECT_EQ(ABonus::current()->moduleId, layout.id);

    const float from = position().z;
    float to = from;
    // The stage lies at negative z and the street at positive z, so the loop ends once the
    // character is back. By then its position is the street's, which is why the last z inside the
    // stage is kept in a separate variable. The clock limit stops a bot that never finishes.
    for (Bot bot(driver); position().z < 0 && gameTime().unscaledNow() < 1000; bot.turn()) to = position().z;
    EXPECT_TRUE(game().bonusSurpriseCollected) << "it ended at " << to - from;
    EXPECT_GT(game().getCoinsCount(), 20);
    // Only ground actually covered counts: the street up to the jump plus the way through the
    // stage. A runner who left at 50 and ran 300 in the stage must score from 346 up to 350 times
    // the multiplier plus 4.
    const float run = leftAtZ + to - from;
    EXPECT_THAT(game().getScore(),
                testing::AllOf(testing::Ge(run - 4), testing::Le(run * game().ScoreMultiplierLevel + 4)));
    expectBackInTheRun(wonCard);
  }
  // The last run ended in the crash of the shared check, so the continue offer comes up, runs out,
  // and the surprise box won in the stage follows.
  play("until GuiContinue\ngone GuiContinue 9\nuntil GuiBonusSurpriseBox");
}

TEST_F(StagesTest, OnlyTheModulesWithinAStreetOfTheCameraAreShownAndThosePassedGo) {
  constexpr float margin = 10;
  constexpr float oneFrame = 1;
  skipTutorial();
  startBareRun();
  enter(bonusDowntown, "downtownSlalom");
  // A street module and its obstacle module share a z.
  std::set<float> places;
  float longest = 0;
  for (const auto& child : ABonus::current()->object().children()) {
    if (const auto street = child->get<StreetController>()) {
      places.insert(child->position().z);
      longest = std::max(longest, std::trunc(street->streetLength));
    }
  }
  // With a longest street of 60, a module 65 ahead of the camera is shown and one 75 ahead is
  // hidden.
  const float sight = longest + margin;
  // Gives the stage a frame to hide its far modules before the first look at them.
  frames(1);
  std::set<float> seenHidden;
  std::set<float> seenGone;
  for (Bot bot(driver); game().IsBonus() && !game().bonusSurpriseCollected; bot.turn()) {
    const float cameraZ = camera().position().z;
    std::set<float> present;
    for (const auto& child : ABonus::current()->object().children()) {
      const float z = child->position().z;
      // The stage has other children as well, and the distance rule holds only for the modules
      // noted at the start.
      if (!places.contains(z)) continue;
      present.insert(z);
      const float ahead = z - cameraZ;
      // The camera moves between the stage's own check and this one, so a module within a frame's
      // travel of the border may be in either state.
      if (std::abs(std::abs(ahead) - sight) > oneFrame) {
        EXPECT_EQ(child->activeSelf(), ahead < sight) << ahead;
      }
      if (!child->activeSelf()) seenHidden.insert(z);
      EXPECT_GT(ahead, -sight - oneFrame) << "a passed module stays";
    }
    for (const float z : places) {
      if (!present.contains(z)) seenGone.insert(z);
    }
  }
  // Without these two checks the test would pass even if no module had ever been hidden or
  // removed.
  EXPECT_FALSE(seenHidden.empty());
  EXPECT_FALSE(seenGone.empty());
}

// Nobody steers here, so the runner goes straight on and drops where the zigzag turns away.
TEST_F(StagesTest, AFallFromTheRoofsFailsTheStage) {
  skipTutorial();
  startBareRun();
  enter(bonusChina, "chinaZigzag");
  expectBackInTheRun(failedCard);
}

TEST_F(StagesTest, ACrashFailsTheStageButNotTheRun) {
  skipTutorial();
  startBareRun();
  enter(bonusDowntown);
  // The block becomes a child of the stage and stands 30 ahead, so the unsteered runner hits it.
  streets::addBlock(ABonus::current()->object(), streets::Theme::town, position() + Vec3(0, 0, 30));
  expectBackInTheRun(failedCard);
}

TEST_F(StagesTest, GettingStuckFailsTheStage) {
  skipTutorial();
  startBareRun();
  enter(bonusDowntown);
  // The character's rays do not see this wall, but it cannot pass.
  streets::addStandingBox(ABonus::current()->object().child("Wall", position() + Vec3(0, 0, 30)), {10, 10, 1});
  expectBackInTheRun(failedCard);
}

TEST_F(StagesTest, RunningPastTheChestFailsTheStage) {
  startBareRun();
  enter(bonusDowntown, "downtownSlalom");
  play("until GuiHud");
  // Starts the runner 25 short of the trigger and 4 above it, so that it reaches the trigger by
  // running and not by being placed inside.
  game().getPlayer()->setPosition(findOfType<SkipChestDowntown>()->object().position() + Vec3(0, 4, -25));
  expectBackInTheRun(failedCard);
  EXPECT_FALSE(game().bonusSurpriseCollected);
}

TEST_F(StagesTest, ACrashAfterTheChestDoesNotEndTheStageAgain) {
  constexpr float crashWait = 0.2F;
  constexpr int framesToWatch = 120;
  skipTutorial();
  startBareRun();
  enter(bonusDowntown);
  play("until GuiHud");
  const float height = position().y;
  ABonus& stage = *ABonus::current();
  // The first call ends the stage as won. The second is the failed end of a crash, due 0.2 later,
  // and must change nothing.
  stage.continueGame(true);
  stage.continueGame(crashWait, false);
  bool failed = false;
  for (int frame = 0; frame < framesToWatch; ++frame) {
    frames(1);
    // Looks on every frame, since a card that came and went would be missed by one look at the
    // end.
    failed = failed || Driver::find(failedCard);
  }
  EXPECT_FALSE(game().IsBonus());
  EXPECT_FALSE(failed);
  EXPECT_NEAR(position().y, height, 1) << "a failed end lifts the character";
}

TEST_F(StagesTest, FailingTheTutorialLeavesTheRunPlaying) {
  startBareRun();
  enter(bonusChina);
  driver.waitFor([] { return game().GameState == eGameState::tutorial && gameTime().scale < 0.1F; }, 20, "a lesson");
  // Drops the runner while a lesson has slowed time, so failing must also bring back the normal
  // time scale and the playing state, which the shared check verifies.
  game().getPlayer()->translate(axis::down * 10.0F);
  expectBackInTheRun(failedCard);
  // The tutorial stays unfinished, so it is still due at the next stage.
  EXPECT_EQ(prefs().getInt(Common::keyBonusTutorialFinished), 0);
}

TEST_F(StagesTest, APauseHoldsTheTransitionAndTheStage) {
  skipTutorial();
  startBareRun();
  reachEntrance(bonusDowntown);
  // After three seconds of pause the pause screen must still be up and no stage built. The
  // transition takes less than the five seconds allowed for it further down.
  play("back\nwait 3\nuntil GuiMissions 0.1");
  EXPECT_FALSE(ABonus::current());
  play("tap Resume");
  // The entrance was reached without the helper that enters a stage, so the street position is
  // recorded here, up to the last frame before the stage exists.
  driver.waitFor(
      [this] {
        if (!ABonus::current()) leftAtZ = position().z;
        return bool(ABonus::current());
      },
      5, "the stage");
  play("until GuiHud\nback\nuntil GuiMissions\nwait 1\ntap Resume\nuntil GuiHud");
  EXPECT_TRUE(game().IsBonus());
  expectBackInTheRun(failedCard);
}

TEST_F(StagesTest, LeavingForTheMenuEndsTheTransitionOrTheStage) {
  openMenu();
  useBareStreets();
  for (const bool inStage : {false, true}) {
    startRun();
    inStage ? enter(bonusDowntown) : reachEntrance(bonusChina);
    // The eight seconds give a transition or stage that survived the exit time to show itself, and
    // the tiny limit then demands that the menu is still up.
    play("until GuiHud\nback\ntap MainMenu\nwait 8\nuntil GuiMainMenu 0.1");
    EXPECT_EQ(game().GameState, eGameState::wait);
    EXPECT_EQ(gameTime().scale, Common::cTimeScale);
    EXPECT_FALSE(findOfType<ManagerBonusStage>());
  }
  startRun();
  runTo(30);
  // A camera still held by the abandoned stage would not follow the new runner at the usual
  // distance of 10.
  EXPECT_NEAR(position().z - camera().position().z, 10, 1);
}

TEST_F(StagesTest, ARunHasOneEntranceWhichClearsItsStreet) {
  startBareRun();
  // The hurdles stand one unit to either side of z 80 and z 350. Two of the four have to survive,
  // which fits a cleared stretch between those two values.
  for (const float z : {79.0F, 81.0F, 349.0F, 351.0F}) streets::addHurdle(obstacles(), streets::Theme::town, {0, 0, z});
  for (const auto stage : {bonusChina, bonusDowntown}) {
    bonus::addEntrance(obstacles(), stage, {0, 0, 100});
    // A chance of 100 takes the luck out of the spawn, so the second entrance is held back by the
    // rule and not by the dice.
    findOfType<BonusSpawner>()->settingObjectSpawn[0].chanceInstantiate = 100;
    frames(2);
  }
  EXPECT_EQ(findAllOfType<BonusController>().size(), 1U);
  EXPECT_EQ(findAllByTag(tags::Obstacle).size(), 2U);
}

}  // namespace
}  // namespace trevant
