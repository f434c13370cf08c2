/*
 * Lays each obstacle complex on a track of its own and lets the bot pass it from a given lane and
 * at a given speed without a bump. All trials of one test share a single run, so the bump count
 * covers every complex tried so far.
 */
#include "TrackJourney.h"

namespace trevant {
namespace {

constexpr std::array speeds{15.0F, 27.0F, 40.0F};

struct Trial {
  int lane = 0;
  float speed = 0;
  /// Every so many complexes are tried.
  std::size_t every = 1;
};

class FairnessTest : public TrackJourney, public testing::WithParamInterface<Trial> {};

TEST_P(FairnessTest, TheBotPassesEveryComplexUntouched) {
  const auto [lane, speed, every] = GetParam();
  openMenu();
  pressPlay();
  const std::vector<Template> complexes = streets::complexTemplates();
  std::map<eStreetType, int> tried;
  for (std::size_t i = 0; i < complexes.size(); i += every) {
    const eStreetType type = complexes[i].inspect<ObstacleController>()->StreetType;
    SCOPED_TRACE(toString(type) + " " + complexes[i].name());
    const float start = layTrack(type, complexes[i], speed);
    // Starts 20 units early, so that the runner has reached lane and speed when the complex
    // begins; the two assertions below make sure of it.
    placeRunner(lane, streets::floorPlan(type).entryLevel, start - 20);
    runTo(start);
    ASSERT_NEAR(player().forwardSpeed(), speed, 0.5);
    ASSERT_NEAR(position().x, static_cast<float>(lane) * Common::cLaneWidth, 0.1);

    Bot bot(driver);
    bot.greedy = false;
    ASSERT_NO_THROW(bot.playTo(start + streets::streetLength));
    EXPECT_EQ(counter->bumps, 0);
    ++tried[type];
  }
  for (const auto& [type, count] : tried) RecordProperty(toString(type), count);
}

std::vector<Trial> everyLaneAndSpeed() {
  std::vector<Trial> trials;
  for (const float speed : speeds) {
    for (const int lane : {-1, 0, 1}) trials.push_back({lane, speed});
  }
  return trials;
}

// The second trial takes every seventh complex: 0, 7, 14 and so on.
INSTANTIATE_TEST_SUITE_P(Short, FairnessTest, testing::Values(Trial{-1, 40}, Trial{1, 15, 7}));
INSTANTIATE_TEST_SUITE_P(Full, FairnessTest, testing::ValuesIn(everyLaneAndSpeed()));

}  // namespace
}  // namespace trevant
