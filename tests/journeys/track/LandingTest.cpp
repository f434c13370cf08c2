/*
 * Drops the runner from jetpack height at many places along a street and lets the run go on
 * without a swipe. It must end or keep moving in sight, above the deepest floor. After each drop
 * the run is lost and revived on the spot, where there must be ground to stand on, and then
 * watched again.
 */
#include "TrackJourney.h"
#include "content/tuning.h"
#include "engine/core/Display.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"

namespace trevant {
namespace {

using enum eStreetType;

/// Passing the edge of a roof may hide the character for a moment.
constexpr double longestHidden = 0.75;

struct Drop {
  eStreetType type;
  /// Between two places along the street.
  float spacing = 6;
};

class LandingTest : public TrackJourney, public testing::WithParamInterface<Drop> {
 protected:
  // Triggers do not count, since they block neither sight nor fall.
  static bool blocked(Ray ray, float length, LayerMask mask) {
    return std::ranges::any_of(physics().raycastAll(ray, length, mask),
                               [](const RayHit& hit) { return !hit.collider->trigger; });
  }

  // The head counts as hidden when it is outside the picture or when something on the Ground layer
  // lies between it and the camera.
  static bool hidden() {
    const Vec3 head = position() + axis::up * tuning::character::capsuleHeight;
    const Vec3 eye = camera().position();
    const bool inPicture = Rect{{}, Vec2(display().size)}.contains(camera().get<Camera>()->worldToScreen(head));
    return !inPicture || blocked({eye, head - eye}, glm::distance(head, eye), maskOf(layers::Ground));
  }

  /// Lets the run go on without a swipe: it must be lost, or still be moving and in sight.
  void expectGoesOnOrEnds(double duration) {
    const streets::FloorPlan plan = streets::floorPlan(GetParam().type);
    // The floor of a pit below the lower end of the street, with 0.1 to spare; anything deeper
    // means falling through.
    const float deepest = std::min(plan.entryLevel, plan.exitLevel) - streets::pitDepth - 0.1F;
    double hiddenFor = 0;
    double stillFor = 0;
    for (double time = 0; time < duration && game().isRunning(); time += frameSeconds) {
      const float z = position().z;
      driver.frame();
      // Both clocks start again at 0 once the runner is seen or moves, so only unbroken spells
      // count towards the limits.
      hiddenFor = hidden() ? hiddenFor + frameSeconds : 0;
      stillFor = position().z == z ? stillFor + gameTime().delta() : 0;
      ASSERT_GT(position().y, deepest);
      ASSERT_LT(hiddenFor, longestHidden);
      ASSERT_LT(stillFor, 0.5);
    }
  }

  void loseAndRevive() {
    // Set by hand, so that the revive is also tried where the runner was still on its way.
    game().GameState = eGameState::lose;
    play("until GuiContinue");
    game().SetContinue(false);
    // The ray starts 1 above the runner and is 1.2 long, so solid ground may lie at most 0.2
    // below.
    ASSERT_TRUE(blocked({position() + axis::up, axis::down}, 1.2F, layers::solid))
        << "revived at y " << position().y << ", z " << position().z;
    play("gone GuiCountDown");
  }
};

TEST_P(LandingTest, AFlightAndAReviveMayEndAnywhere) {
  const auto [type, spacing] = GetParam();
  openMenu();
  pressPlay();
  int trial = 0;
  for (float along = -12; along < streets::streetLength; along += spacing, ++trial) {
    // Speed alternates and the lane goes through -1, 0 and 1, so six places in a row cover all six
    // pairs.
    const float speed = trial % 2 == 0 ? 15 : 40;
    const Template complex = game().getPrefabsList()->getObstacle(type);
    SCOPED_TRACE(fmt::format("{} from z {} at speed {}", toString(type), along, speed));
    placeRunner(trial % 3 - 1, tuning::character::jetPackHeight, layTrack(type, complex, speed) + along);
    // A failed assertion only leaves the helper it stands in; the wrapper makes it end the test
    // too.
    ASSERT_NO_FATAL_FAILURE(expectGoesOnOrEnds(1.8));
    ASSERT_NO_FATAL_FAILURE(loseAndRevive());
    ASSERT_NO_FATAL_FAILURE(expectGoesOnOrEnds(0.9));
    // The next place needs a run that is still going, so a lost one is revived first.
    if (game().isRunning()) continue;
    ASSERT_NO_FATAL_FAILURE(loseAndRevive());
  }
}

std::vector<Drop> everyType() {
  std::vector<Drop> drops;
  for (int number = 0; number <= static_cast<int>(downtownPark); ++number) {
    // No run is lost and no jetpack lies in the tutorial.
    if (number != static_cast<int>(tutorial)) drops.push_back({static_cast<eStreetType>(number), 3});
  }
  return drops;
}

INSTANTIATE_TEST_SUITE_P(Short, LandingTest,
                         testing::Values(Drop{tunnel, 21}, Drop{subwaySewerFirst, 21}, Drop{forestFractured, 21}));
INSTANTIATE_TEST_SUITE_P(Full, LandingTest, testing::ValuesIn(everyType()));

}  // namespace
}  // namespace trevant
