/*
 * Lets the bot run through chosen street cycles and the tutorial, and checks that it gets through
 * and that drawing stays within a budget on each type of street. While a DrawingByStreet lives, it
 * measures through the driver's after-frame hook and keeps the worst values per type, which
 * expectWithinBudget then records and compares. It is created after play is pressed, so menu
 * frames are not measured.
 */
#include "TrackJourney.h"
#include "engine/render/Graphics.h"

namespace trevant {
namespace {

constexpr int mostDrawCalls = 100;
constexpr int mostTriangles = 120'000;

struct Outing {
  /// The saved "VsGame", and the cycle's place in that family.
  int family = 0;
  std::size_t cycle = 0;
  int framesPerSecond = 60;
  float distance = 20000;
};

// Used with std::ranges::equal, which also requires both cycles to have the same length.
bool same(const StreetCycle& a, const StreetCycle& b) { return a.Street == b.Street && a.Cantidad == b.Cantidad; }

/// The most that a frame's drawing costs on each type of street that the character runs along.
class DrawingByStreet {
 public:
  explicit DrawingByStreet(Driver& driver) : driver_(driver) {
    // The hook holds this object's address, so the class cannot be copied and its destructor
    // clears the hook. The driver must outlive it, and setting another hook would end the
    // measuring.
    driver_.afterFrame = [this] {
      if (gameTime().frame() % framesBetweenLooks == 0) look();
    };
  }
  DrawingByStreet(const DrawingByStreet&) = delete;
  DrawingByStreet& operator=(const DrawingByStreet&) = delete;
  ~DrawingByStreet() { driver_.afterFrame = nullptr; }

  std::map<eStreetType, DrawStats> most;

 private:
  static constexpr int framesBetweenLooks = 10;

  // Finds the street whose stretch holds the player; the end is excluded, so z 300 belongs to the
  // street that starts there and not to the one that ends there. Children without a controller are
  // passed over.
  void look() {
    const float z = Game::Instance()->getPlayer()->position().z;
    for (const auto& street : Game::Instance()->objectSpawner->getStreetsRoot()->children()) {
      const Handle<StreetController> controller = street->get<StreetController>();
      const float from = street->position().z;
      if (!controller || z < from || z >= from + controller->streetLength) continue;
      const DrawStats drawn = graphics().measure();
      DrawStats& worst = most[controller->StreetType];
      // Each maximum is kept by itself, so the two may come from different frames.
      worst = {std::max(worst.drawCalls, drawn.drawCalls), std::max(worst.triangles, drawn.triangles)};
      return;
    }
  }

  Driver& driver_;
};

void expectWithinBudget(const DrawingByStreet& drawing) {
  // With nothing measured, the loop below would pass without checking anything.
  EXPECT_FALSE(drawing.most.empty());
  for (const auto& [type, most] : drawing.most) {
    testing::Test::RecordProperty(toString(type),
                                  fmt::format("{} draw calls, {} triangles", most.drawCalls, most.triangles));
    EXPECT_LE(most.drawCalls, mostDrawCalls) << toString(type);
    EXPECT_LE(most.triangles, mostTriangles) << toString(type);
  }
}

class CycleTest : public TrackJourney, public testing::WithParamInterface<Outing> {
 protected:
  // Lets gtest's random_seed flag vary the runs; its default of 0 leaves the seed as it is.
  CycleTest() { options.seed += static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)); }
};

TEST_P(CycleTest, TheBotRunsWithoutALossAndEachStreetDrawsWithinBudget) {
  const Outing outing = GetParam();
  openMenu();
  prefs().setInt(Common::keyCycleFamily, outing.family);
  // Init is repeated until it draws this cycle, so the family must be saved first and play pressed
  // only afterwards. A place outside the family throws here instead of leaving the loop to search
  // without end.
  const cycles::Cycle wanted = cycles::family(outing.family).at(outing.cycle);
  while (!std::ranges::equal(game().objectSpawner->streetCycle(), wanted, same)) game().Init();
  pressPlay();
  driver.framesPerSecond = outing.framesPerSecond;
  const DrawingByStreet drawing(driver);
  Bot(driver).playTo(outing.distance);
  // One coin per 20 units of distance is the least: more than 1000 on a run of 20000.
  EXPECT_GT(game().getCoinsCount(), outing.distance / 20);
  expectWithinBudget(drawing);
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
INSTANTIATE_TEST_SUITE_P(Full, CycleTest, testing::ValuesIn(everyCycle()));

using AutoplayTest = TrackJourney;

TEST_F(AutoplayTest, PassesTheTutorialUntouchedWithinTheDrawingBudget) {
  prefs().setInt(Common::keyTutorialFinished, 0);
  openMenu();
  pressPlay();
  ASSERT_EQ(game().GameState, eGameState::tutorial);
  const DrawingByStreet drawing(driver);
  play("autoplay 360");
  EXPECT_EQ(game().GameState, eGameState::play);
  EXPECT_EQ(prefs().getInt(Common::keyTutorialFinished), 1);
  EXPECT_EQ(counter->bumps, 0);
  expectWithinBudget(drawing);
}

TEST_F(AutoplayTest, FailsWhenTheRunIsLost) {
  openMenu();
  pressPlay();
  // Without a bot the run is soon lost, and autoplay must then report an error.
  ASSERT_TRUE(runUntil([] { return game().GameState == eGameState::lose; }));
  EXPECT_THROW(play("autoplay 5000"), DriveError);
}

}  // namespace
}  // namespace trevant
