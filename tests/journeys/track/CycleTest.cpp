#include "TrackJourney.h"

namespace trevant {
namespace {

struct Outing {
  /// The saved "VsGame", and the cycle's place in that family.
  int family = 0;
  std::size_t cycle = 0;
  int framesPerSecond = 60;
  float distance = 20000;
};

bool same(const StreetCycle& a, const StreetCycle& b) { return a.Street == b.Street && a.Cantidad == b.Cantidad; }

class CycleTest : public TrackJourney, public testing::WithParamInterface<Outing> {
 protected:
  CycleTest() { options.seed += static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)); }
};

TEST_P(CycleTest, TheBotRunsWithoutALoss) {
  const Outing outing = GetParam();
  openMenu();
  prefs().setInt(Common::keyCycleFamily, outing.family);
  const cycles::Cycle wanted = cycles::family(outing.family).at(outing.cycle);
  while (!std::ranges::equal(game().objectSpawner->streetCycle(), wanted, same)) game().Init();
  pressPlay();
  driver.framesPerSecond = outing.framesPerSecond;
  Bot(driver).playTo(outing.distance);
  EXPECT_GT(game().getCoinsCount(), outing.distance / 20);
}

std::vector<Outing> everyCycle() {
  std::vector<Outing> outings;
  for (const int family : {0, 1, 2}) {
    for (std::size_t cycle = 0; cycle < cycles::family(family).size(); ++cycle) {
      for (const int framesPerSecond : {30, 60}) outings.push_back({family, cycle, framesPerSecond});
    }
  }
  outings.push_back({.family = 2, .distance = 100000});
  return outings;
}

INSTANTIATE_TEST_SUITE_P(Short, CycleTest, testing::Values(Outing{0, 0, 30, 4000}, Outing{2, 1, 60, 2000}));
INSTANTIATE_TEST_SUITE_P(DISABLED_Full, CycleTest, testing::ValuesIn(everyCycle()));

using AutoplayTest = TrackJourney;

TEST_F(AutoplayTest, PassesTheTutorialUntouched) {
  prefs().setInt(Common::keyTutorialFinished, 0);
  openMenu();
  pressPlay();
  ASSERT_EQ(game().GameState, eGameState::tutorial);
  play("autoplay 360");
  EXPECT_EQ(game().GameState, eGameState::play);
  EXPECT_EQ(prefs().getInt(Common::keyTutorialFinished), 1);
  EXPECT_EQ(counter->bumps, 0);
}

TEST_F(AutoplayTest, FailsWhenTheRunIsLost) {
  openMenu();
  pressPlay();
  ASSERT_TRUE(runUntil([] { return game().GameState == eGameState::lose; }));
  EXPECT_THROW(play("autoplay 5000"), DriveError);
}

}  // namespace
}  // namespace trevant
