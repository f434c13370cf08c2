/*
 * Takes the missions through progress, completion, rewards, generated tiers and saving. Three
 * missions are active at a time; progress reported by type completes them, pays the reward and
 * brings in the next, and when the list runs short another tier is generated with doubled numbers.
 * Ids such as T01N03 hold tier and position and are part of the preference keys. State returns
 * either from the preferences at start-up or from a byte block, and both ways must lead to the
 * same missions.
 */
#include <set>

#include "ProgressFixture.h"
#include "game/progress/blocks/MissionsBlock.h"

namespace trevant {
namespace {

using enum eMissionType;
using testing::ElementsAre;

class Missions : public ProgressFixture {
 protected:
  void begin() {
    startManagers();
    missions().ActivateGameMissions();
  }
  /// Starts with these base missions in place of the game's own.
  void begin(std::vector<Mission> base) {
    // The base list is swapped after creation but before the first frame, when the manager sets
    // its missions up.
    instantiate(progress::store());
    instantiate(progress::missions());
    missions()._missionList = std::move(base);
    frames(1);
    missions().ActivateGameMissions();
  }
  static void completeOldest(int count) {
    for (int done = 0; done < count; ++done) {
      // Fetched anew each round, because completing a mission changes the active list.
      const Mission oldest = missions().GetActiveMissions().front();
      missions().progressMission(oldest.Type, oldest.Quantity);
    }
  }
  static std::vector<std::string> activeIds() {
    std::vector<std::string> ids;
    for (const Mission& mission : missions().GetActiveMissions()) ids.push_back(mission.Id);
    return ids;
  }
  static Mission activeOf(eMissionType type) {
    const std::vector<Mission> active = missions().GetActiveMissions();
    const auto found = std::ranges::find(active, type, &Mission::Type);
    return found != active.end() ? *found : Mission();
  }
  static Mission goal(eMissionType type, int quantity = 10, int oneRunTier = 3) {
    // A mission must be done in one run while its tier is at most MaxOneRunTier: with 3, tiers 0
    // to 3 qualify and tier 4 keeps its progress between runs; with -1 none qualifies.
    return {.Type = type, .Quantity = quantity, .MaxOneRunTier = oneRunTier, .RewardQuantity = 100};
  }
};

TEST_F(Missions, TheBaseListCoversEveryTypeThatARunReports) {
  begin();
  std::set<eMissionType> types;
  for (const Mission& mission : missions()._missionList) {
    types.insert(mission.Type);
    EXPECT_TRUE(mission.Type != surpriseboxs || !mission.inOneRun());
  }
  EXPECT_EQ(types.size(), 12);
  EXPECT_FALSE(types.contains(rubies));
}

TEST_F(Missions, TargetsThatRussianTextsDeclineEndInZeroOrFive) {
  begin();
  for (const Mission& mission : missions()._missionList) {
    // Russian nouns change form with the number before them, but share one form after numbers
    // ending in 0 or 5. Doubling for later tiers keeps a multiple of five.
    const bool declined = mission.Type == eMissionType::coins || mission.Type == jumps || mission.Type == score;
    EXPECT_TRUE(!declined || mission.Quantity % 5 == 0) << mission.Id;
  }
}

TEST_F(Missions, ACompletedMissionPaysOnceAndGivesWayToAnotherType) {
  begin({goal(jumps), goal(score), goal(pogos), goal(jumps), goal(score), goal(shoes)});
  missions().progressMission(jumps, 9);
  EXPECT_FALSE(missions().GetNewCompletedMission());
  missions().AddJump();
  missions().progressMission(jumps, 10);
  EXPECT_EQ(ProgressFixture::coins(), 100);
  // T00N03 is passed over because jumps were just completed, and T00N04 because score is already
  // active, so shoes fill the gap. With no jumps mission left, the second report of 10 pays
  // nothing.
  EXPECT_THAT(activeIds(), ElementsAre("T00N01", "T00N02", "T00N05"));
  EXPECT_EQ(missions().GetNewCompletedMission()->CompletedOrder, 1);
  EXPECT_FALSE(missions().GetNewCompletedMission());
}

TEST_F(Missions, ScoreIsCountedInBatchesAboveTen) {
  begin({goal(score, 100)});
  // These add up to exactly 10, which is not above the limit, so nothing is counted yet. Fractions
  // must survive from batch to batch: 10.5 + 10.5 makes 21, where cutting each batch would give
  // 20.
  for (const float crumb : {4.0F, 4.0F, 2.0F}) missions().AddScore(crumb);
  EXPECT_EQ(activeOf(score).Progress, 0);
  missions().AddScore(0.5F);
  missions().AddScore(10.5F);
  EXPECT_EQ(activeOf(score).Progress, 21);
}

TEST_F(Missions, OnlyLongMissionsKeepTheirProgressBetweenRuns) {
  begin({goal(jumps, 10, 0), goal(score, 10, -1), goal(pogos)});
  missions().progressMission(jumps, 4);
  missions().progressMission(score, 4);
  missions().Save(false);
  missions().InitMissions();
  EXPECT_EQ(activeOf(jumps).Progress, 0);
  EXPECT_EQ(activeOf(score).Progress, 4);
}

TEST_F(Missions, TiersDoubleExceptUniqueMissionsAndMultipliers) {
  std::vector base{goal(jumps), goal(score), goal(pogos), goal(shoes)};
  base[1].Reward = eMissionReward::multiplier;
  base[2].Unique = true;
  begin(base);
  // Leaves two base missions for three places, so tier 1 is generated and T01N00 takes the free
  // place, shown by its final 1.
  completeOldest(2);
  std::vector<std::string> generated;
  for (const Mission& mission : missions()._missionList) {
    if (mission.Tier == 1) generated.push_back(mission.SerializeToString());
  }
  // Quantity goes from 10 to 20 and the reward from 100 to 200, but the multiplier reward stays at
  // 100. The unique T00N02 has no successor.
  EXPECT_THAT(generated, ElementsAre("T01N00;2;20;3;False;0;200;1", "T01N01;12;20;3;False;3;100;0",
                                     "T01N03;9;20;3;False;0;200;0"));
}

TEST_F(Missions, TheRewardTrackGoesOnWithDoubledSteps) {
  begin();
  // A copy, because the manager appends a step to its own list during the loop.
  const std::vector<MissionReward> base = missions()._missionRewardList;
  for (const MissionReward& step : base) completeOldest(step.MissionQuantity);
  EXPECT_EQ(missions().GetCompletedRewards().size(), base.size());
  EXPECT_EQ(missions().GetNewCompletedMissionReward()->Id, base.back().Id);
  EXPECT_FALSE(missions().GetNewCompletedMissionReward());
  EXPECT_EQ(missions().GetActiveMissionsReward().Id, std::to_string(base.size()));
  EXPECT_EQ(missions()._missionRewardList.back().RewardQuantity, 2 * base.back().RewardQuantity);
  EXPECT_EQ(store().getProductCount(productId::initialScoreMultiplier), 2);
}

TEST_F(Missions, DoublingStopsAtTheLargestValue) {
  // Even a value of 1 would exceed 2'147'483'647 after 31 doublings, so 40 rounds must stop at the
  // limit and not wrap round to a negative number.
  prefs().setInt("missionT_", 40);
  prefs().setInt("missionRL_", 40);
  begin();
  constexpr int largest = std::numeric_limits<int>::max();
  EXPECT_EQ(missions()._missionList.back().Quantity, largest);
  EXPECT_EQ(missions()._missionList.back().RewardQuantity, largest);
  EXPECT_EQ(missions()._missionRewardList.back().RewardQuantity, largest);
}

TEST_F(Missions, PurchasesAndAGeneratedTierSurviveAQuitInMidRun) {
  begin();
  completeOldest(31);
  for (const Mission& mission : missions().GetActiveMissions()) {
    ASSERT_EQ(mission.Tier, 1);
    if (!mission.inOneRun()) missions().progressMission(mission.Type, 1);
  }
  store().BuyPowerUpUpgrade(ePowerUpType::jetpack, {});
  ASSERT_EQ(store().getProductCount("jetpack"), 1);
  const std::vector<Mission> active = missions().GetActiveMissions();
  MissionsBlock block = MissionsBlock::read(missions().getByteSave()).value();
  // The progress of a step is saved only while it is being filled.
  for (MissionReward& step : block.steps) step.Progress *= step.State == eMissionRewardState::active ? 1 : 0;
  const std::string inventory = store().getByteSave();
  const int lastOrder = missions().GetCompletedMissions().back().CompletedOrder;

  relaunch();
  EXPECT_THAT(missions().GetActiveMissions(), testing::UnorderedElementsAreArray(active));
  EXPECT_EQ(missions().getByteSave(), block.write());
  EXPECT_EQ(store().getByteSave(), inventory);
  EXPECT_EQ(missions().GetCompletedMissions().back().CompletedOrder, lastOrder);
}

TEST_F(Missions, AfterReadingABlockTheMissionsGoOnAsTheyWouldHave) {
  const auto playOn = [this](bool throughBlock) {
    launch();
    prefs().clear();
    begin();
    completeOldest(31);
    const std::string block = missions().getByteSave();
    if (throughBlock) {
      launch();
      // With the preferences cleared, the block alone can bring the state back.
      prefs().clear();
      startManagers();
      // Offset 4 skips the first junk; the length must keep the reader out of the second.
      EXPECT_TRUE(missions().LoadMissionByByte("junk" + block + "junk", 4, static_cast<int>(block.size())));
      EXPECT_EQ(missions().getByteSave(), block);
    }
    completeOldest(45);
    const std::vector<std::string> active = activeIds();
    // Shows that what came from the block was also saved to the preferences.
    relaunch();
    EXPECT_THAT(activeIds(), testing::UnorderedElementsAreArray(active));
    EXPECT_EQ(missions().GetCompletedMissions().size(), 31 + 45);
    std::vector<std::string> ids;
    for (const Mission& mission : missions()._missionList) ids.push_back(mission.Id);
    return ids;
  };
  const std::vector<std::string> ids = playOn(true);
  EXPECT_EQ(ids.back(), "T03N23");
  EXPECT_EQ(ids, playOn(false));
}

TEST_F(Missions, ARestoredLongMissionStillSavesItsProgress) {
  begin();
  Mission restored = goal(jumps, 500, 3);
  restored.place(4, 7);
  restored.State = eMissionState::active;
  ASSERT_TRUE(missions().LoadMissionByByte(MissionsBlock{4, 0, {restored}, missions()._missionRewardList}.write()));
  missions().progressMission(jumps, 12);
  missions().Save(false);
  EXPECT_EQ(prefs().getInt("missionP_T04N07"), 12);
}

TEST_F(Missions, ADamagedBlockChangesNothing) {
  begin();
  const std::string early = missions().getByteSave();
  // Moves on from the early state, so that applying any part of the bad blocks would show. One
  // lacks its last character; the other range starts one late and ends one past the end.
  completeOldest(4);
  const std::string before = missions().getByteSave();
  EXPECT_FALSE(missions().LoadMissionByByte(early.substr(0, early.size() - 1)));
  EXPECT_FALSE(missions().LoadMissionByByte(early, 1, static_cast<int>(early.size())));
  EXPECT_EQ(missions().getByteSave(), before);
}

TEST_F(Missions, DamagedEntriesFallBackAloneWithOneLineEach) {
  // A tier count far too large, a text in place of a number and an unknown state give three
  // reports. The state 2 of T00N01 is valid and means completed, so that mission stays out while
  // T00N00 starts afresh.
  prefs().setInt("missionT_", 2'000'000'000);
  prefs().setString("missionRL_", "many");
  prefs().setInt("missionS_T00N00", 7);
  prefs().setInt("missionS_T00N01", 2);
  begin();
  EXPECT_THAT(activeIds(), ElementsAre("T00N00", "T00N02", "T00N03"));
  EXPECT_EQ(missions()._missionList.back().Tier, 0);
  EXPECT_EQ(damageReports(), 3);
}

using MissionsInTheGame = GameTest;

TEST_F(MissionsInTheGame, TheTutorialCountsNothing) {
  // A last gift this far ahead keeps the daily gift from being due during the scripted taps.
  prefs().setString("DailyRewardTime", "2999-01-01 00:00:00");
  play("tap Continue\ntap Play\nuntil GuiTutorial");
  MissionManager& missions = *MissionManager::Instance();
  const std::vector<Mission> before = missions.GetActiveMissions();
  missions.progressMission(before.at(0).Type, 1000);
  EXPECT_EQ(missions.GetActiveMissions(), before);
}

}  // namespace
}  // namespace trevant
