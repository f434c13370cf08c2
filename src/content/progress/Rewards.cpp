/*
 * Supplies the mission manager with its fixed lists and wraps both progress objects as templates.
 * The helpers turn a type, an amount and a Pay into the manager's own structs, baseMissions() and
 * baseSteps() collect these in vectors, and the builder in missions() hands the vectors over. The
 * daily gift takes no data from here.
 */
#include "content/progress/Progress.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/progress/missions/MissionManager.h"

namespace trevant::progress {
namespace {

/// The last tier in which a mission has to be done within one run.
constexpr int never = -1;
// Tier 0 alone has to be done in one run here, and tiers 0 to 2 with forAWhile; never is -1 and so
// lies below tier 0.
constexpr int atFirst = 0;
constexpr int forAWhile = 2;

// Keeps a reward and its amount together, so that missions and steps are paid through the same
// helpers.
struct Pay {
  eMissionReward reward;
  int quantity;
};

constexpr Pay payCoins(int quantity) { return {eMissionReward::coins, quantity}; }
constexpr Pay payBoards(int quantity) { return {eMissionReward::boards, quantity}; }
constexpr Pay payMultiplier{eMissionReward::multiplier, 1};

// Leaves Unique at its default; once() sets it on the result.
Mission mission(eMissionType type, int quantity, int oneRun, Pay pay) {
  return {.Type = type,
          .Quantity = quantity,
          .MaxOneRunTier = oneRun,
          .Reward = pay.reward,
          .RewardQuantity = pay.quantity};
}

// Takes the mission by value, so the mark lands on this copy and a finished mission can be wrapped
// in place.
Mission once(Mission introduction) {
  introduction.Unique = true;
  return introduction;
}

/// In the order in which they come up. What depends on the luck of the street counts across runs.
std::vector<Mission> baseMissions() {
  using enum eMissionType;
  return {
      once(mission(coins, 30, atFirst, payCoins(100))),
      once(mission(jumps, 5, atFirst, payCoins(100))),
      once(mission(crouchs, 3, atFirst, payCoins(100))),
      mission(score, 1000, forAWhile, payCoins(200)),
      mission(boards, 2, never, payBoards(1)),
      mission(magnets, 2, never, payCoins(150)),
      mission(coins, 100, forAWhile, payCoins(200)),
      mission(jumps, 15, forAWhile, payCoins(200)),
      mission(shoes, 2, never, payCoins(150)),
      mission(crouchs, 8, forAWhile, payCoins(200)),
      mission(sideBusCollision, 2, never, payBoards(1)),
      mission(multipliers, 2, never, payCoins(250)),
      mission(surpriseboxs, 2, never, payCoins(250)),
      mission(score, 5000, never, payCoins(300)),
      mission(pogos, 2, never, payCoins(200)),
      mission(coins, 500, never, payBoards(1)),
      mission(jumps, 50, never, payCoins(300)),
      mission(magnets, 5, never, payCoins(300)),
      mission(crouchs, 30, never, payCoins(300)),
      mission(sewers, 1, never, payCoins(400)),
      mission(shoes, 5, never, payBoards(1)),
      mission(boards, 5, never, payCoins(500)),
      mission(pogos, 5, never, payCoins(400)),
      mission(surpriseboxs, 5, never, payCoins(500)),
  };
}

std::vector<MissionReward> baseSteps() {
  const auto step = [](int missions, Pay pay) {
    return MissionReward{.MissionQuantity = missions, .Reward = pay.reward, .RewardQuantity = pay.quantity};
  };
  return {step(3, payMultiplier), step(3, payCoins(1000)), step(4, payBoards(3)), step(5, payMultiplier),
          step(5, payCoins(2500))};
}

}  // namespace

Template missions() {
  return {"MissionManager", [](Object& root) {
            MissionManager& manager = root.add<MissionManager>();
            // Set after add() has returned, so the manager's constructor cannot read either list.
            manager._missionList = baseMissions();
            manager._missionRewardList = baseSteps();
          }};
}

Template dailyGift() {
  return {"DailyRewardTimeSet", [](Object& root) { root.add<DailyRewardTimeSet>(); }};
}

}  // namespace trevant::progress
