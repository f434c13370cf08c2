/*
 * Checks the dressed streets for what a player would meet: free lanes, closed ground, drawing cost
 * and sky changes. `place` builds one street, while `alongTheTour` lines up all of `tour` and
 * moves the camera along it, calling a check for each view after one frame has run. Rendering goes
 * to a small offscreen picture, whose pixels or draw statistics those checks read. The other tests
 * place streets of their own.
 */
#include "content/streets/scenery/Scenery.h"

#include "content/streets/FloorPlan.h"
#include "content/streets/scenery/SkyBlender.h"
#include "content/tuning.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScatterRenderer.h"
#include "support/EngineTest.h"

namespace trevant::streets {
namespace {

using enum eStreetType;

/// Every type with scenery, each after one that may come before it.
const std::vector tour{cityFirst,
                       forest,
                       forestFractured,
                       beach,
                       beachLast,
                       bridgeFirst,
                       bridgeMiddle,
                       bridgeLast,
                       parkFirst,
                       parkMiddle,
                       parkLast,
                       chinaFirst,
                       china,
                       chinatunnel,
                       chinaBonus,
                       downtownFirst,
                       downtownNearCross,
                       downtown,
                       downtownMiddleCross,
                       downtownParkFirst,
                       downtownParkTrigger,
                       downtownPark,
                       downtownParkRiver,
                       city};

class SceneryTest : public EngineTest {
 protected:
  SceneryTest() {
    options.video = VideoOutput::offscreen;
    options.size = {90, 120};
  }
  void SetUp() override {
    launch();
    camera = createObject("Camera").add<Camera>();
  }
  static Object& place(eStreetType type, int variant, float z) {
    Object& street = createObject("Street").setPosition({0, 0, z});
    dress(street, type, variant);
    return street;
  }
  /// Checks the view of a runner and of a flier every `step` along the tour, on the widest display.
  void alongTheTour(int variant, float step, const std::function<void()>& check) {
    for (std::size_t i = 0; i < tour.size(); ++i) place(tour[i], variant, streetLength * i);
    // Stops short of the last street, which is seen ahead but not run through. `z / streetLength`
    // is cut to a whole index: two and a half lengths give `tour[2]`.
    for (float z = 0; z < streetLength * (tour.size() - 1); z += step) {
      for (const bool flying : {false, true}) {
        SCOPED_TRACE(fmt::format("{} at z {}, flying {}", toString(tour[z / streetLength]), z, flying));
        const Vec3 runner{0, flying ? tuning::character::jetPackHeight : 0, z};
        camera->fieldOfView = flying ? tuning::camera::jetPackFieldOfView : tuning::camera::fieldOfView;
        camera->object().setPosition(runner + Vec3(0, tuning::camera::height, -tuning::camera::distance));
        camera->object().lookAt(runner + Vec3(0, 2.5F, 0));
        frames(1);
        check();
      }
    }
  }

  Handle<Camera> camera;
};

TEST_F(SceneryTest, NothingStandsWhereTheCharacterRunsOrFlies) {
  // At x 2, a point at height 5 is in the runner's way and one at 16 in the flier's, while one at
  // 12 lies between them. The ground itself passes, as long as it rises no higher than 0.1.
  const auto inTheWay = [](Vec3 point) {
    const bool running = point.y > 0.1F && point.y < 9;
    const bool flying = point.y > 14 && point.y < 19;
    return std::abs(point.x) < 4.3F && (running || flying);
  };
  for (const eStreetType type : tour) {
    for (int variant = 0; variant < sceneryVariants(type); ++variant) {
      for (const Scatter::Piece& piece : place(type, variant, 0).getInChildren<ScatterRenderer>()->scatter->pieces) {
        // `at` and `basis` take a mesh vertex to its place in the street, and the street stands at
        // the origin, so the result is a world position.
        const auto offends = [&](const Vertex& vertex) { return inTheWay(piece.at + piece.basis * vertex.position); };
        EXPECT_TRUE(std::ranges::none_of(piece.mesh->vertices, offends))
            << toString(type) << " " << variant << " at " << piece.at.x << ", " << piece.at.z;
      }
    }
  }
}

TEST_F(SceneryTest, TheGroundHasNoHoleBetweenHereAndTheFog) {
  camera->clear = Camera::Clear::color;
  // Whatever no geometry covers stays magenta, which the count below looks for.
  camera->background = rgb(0xFF00FF);
  alongTheTour(0, 50, [&] {
    const Picture view = graphics().capture();
    const Vec3 farGround = camera->object().position() * Vec3(0, 0, 1) + Vec3(0, 0, 80);
    // Screen y counts from the bottom and picture rows from the top: in a picture 120 high, a y of
    // 70 gives row 50, and the span skips the 50 * 90 pixels above it.
    const int firstRow = view.size.y - static_cast<int>(camera->worldToScreen(farGround).y);
    const auto ground = std::span(view.pixels).subspan(firstRow * view.size.x);
    EXPECT_EQ(std::ranges::count(ground, Pixel(255, 0, 255, 255)), 0);
  });
}

TEST_F(SceneryTest, ItLeavesHalfOfAFramesBudgetToTheGame) {
  alongTheTour(1, 20, [&] {
    const DrawStats stats = graphics().measure();
    EXPECT_LE(stats.drawCalls, 45);
    EXPECT_LE(stats.triangles, 70'000);
  });
}

TEST_F(SceneryTest, TheSkyEasesIntoTheNextDistrictButIsCutWithTheCamera) {
  const Color day = place(city, 0, 0).getInChildren<SkyZone>()->atmosphere.skyColor;
  const Color dusk = place(china, 0, streetLength).getInChildren<SkyZone>()->atmosphere.skyColor;
  const auto awayFrom = [&](Color color) { return glm::distance(camera->atmosphere.skyColor, color); };
  camera->object().setPosition({0, 5, 90}).add<SkyBlender>();
  frames(1);
  EXPECT_LT(awayFrom(day), 0.001F);

  camera->object().setPosition({0, 5, 110});
  seconds(0.5);
  // Even the nearer of the two colours is still over 0.1 away, so the sky has left day and not yet
  // reached dusk.
  EXPECT_GT(std::min(awayFrom(day), awayFrom(dusk)), 0.1F);
  seconds(5);
  EXPECT_LT(awayFrom(dusk), 0.01F);

  // A leap of 110 units back shows the new sky at once, where the step of 20 ahead was eased.
  camera->object().setPosition({0, 5, 0});
  frames(1);
  EXPECT_LT(awayFrom(day), 0.001F);
}

}  // namespace
}  // namespace trevant::streets
