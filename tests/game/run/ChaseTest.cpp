/*
 * Checks the chase as it appears on screen: how far the guard trails, when it is drawn, how both
 * figures stand at a catch, and what the camera does about obstacles, jumps and flights. Chase and
 * jump tests sample a measure in each frame of a script and judge its extremes, so a single bad
 * frame is enough to fail. Catch tests first wait for the lost state, then gather bones of both
 * figures and watch them against the obstacle colliders until the continue screen has been up for
 * a while.
 */
#include <fmt/format.h>

#include <limits>

#include "content/cast/Staging.h"
#include "content/cast/rig/Rig.h"
#include "content/streets/obstacles/Obstacles.h"
#include "content/tuning.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/run/appearance/PlayerAnimator.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/chase/GuardController.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

using streets::Theme;
constexpr float lane = Common::cLaneWidth;

class ChaseTest : public RunTest {
 protected:
  static GuardController& guard() { return *game().getGuardController(); }
  static float guardGap() { return position().z - guard().object().position().z; }
  // Relative to the runner, so it stays level when the camera rises along with the runner. The
  // jump test reads the camera's own y where it needs the absolute height.
  static float cameraHeight() { return camera().position().y - position().y; }

  /// The lowest and the highest value that `measure` takes while the script plays.
  std::pair<float, float> rangeWhile(const std::string& script, const std::function<float()>& measure) {
    // `measure` runs twice here and twice in each frame, so a measure that counts something counts
    // calls and not frames.
    std::pair range{measure(), measure()};
    driver.afterFrame = [&] { range = {std::min(range.first, measure()), std::max(range.second, measure())}; };
    play(script);
    driver.afterFrame = nullptr;
    return range;
  }

  /// Bones of a figure's trunk, head and limbs.
  static std::vector<Handle<Object>> bodyParts(Object& figure) {
    using cast::Bone;
    // The helpers below use these handles unchecked, so each listed bone must exist in both
    // figures.
    std::vector<Handle<Object>> found;
    for (const Bone bone : {Bone::hips, Bone::chest, Bone::head, Bone::hair, Bone::leftForearm, Bone::rightForearm,
                            Bone::leftShin, Bone::rightShin})
      found.push_back(figure.findDeep(cast::nameOf(bone)));
    return found;
  }

  /// How much room a bone takes each way.
  static constexpr float boneReach = 0.2F;

  static std::ptrdiff_t insideObstacles(const std::vector<Handle<Object>>& bones) {
    // Counts bones, not obstacles: a bone that touches two colliders counts once. The mask leaves
    // out everything that is not on the obstacle layer.
    return std::ranges::count_if(bones, [](const Handle<Object>& bone) {
      return !physics()
                  .overlapping(Bounds::around(bone->position(), Vec3(boneReach)), maskOf(layers::Obstacle))
                  .empty();
    });
  }

  static float closestApart(const std::vector<Handle<Object>>& some, const std::vector<Handle<Object>>& others) {
    // With an empty list on either side this value is returned, which passes as being very far
    // apart.
    float closest = std::numeric_limits<float>::max();
    for (const auto& bone : some) {
      for (const auto& other : others) closest = std::min(closest, glm::distance(bone->position(), other->position()));
    }
    return closest;
  }

  static bool inView(const Object& bone) {
    const Camera& view = *camera().get<Camera>();
    const Vec3 seen = view.worldToScreen(bone.position());
    // The depth has to be tested as well, because a point behind the camera can still project into
    // the picture.
    return seen.z > 0 && view.pixelRect().contains(seen);
  }
};

TEST_F(ChaseTest, TheGuardNeverLeadsNorFallsFurtherBehindThanItsLimit) {
  startBareRun();
  play("wait 3");
  const float z = position().z;
  // The same set-up as a stumble in the character tests, but with the swipe left to the measured
  // script, so that the guard's rush forward is part of the range.
  for (const float ahead : {8.0F, 20.0F}) streets::addParked(obstacles(), Theme::town, {lane, 0, z + ahead}, 0);
  runTo(z + 5);
  const auto [nearest, farthest] =
      rangeWhile("swipe right\nwait 1\nswipe up\nwait 0.5\nswipe down\nwait 0.3\nswipe up\nwait 3", guardGap);
  // The limits hold for a chase that is still on; after a catch the gap would mean something else.
  ASSERT_EQ(game().GameState, eGameState::play);
  EXPECT_GE(nearest, 0);
  EXPECT_LE(farthest, game().GuardMaxDistance + 0.01F);
  EXPECT_LT(nearest, game().GuardMinDistance) << "the stumble brought it close";

  take(ePowerUpType::jetpack);
  EXPECT_LE(rangeWhile("wait 4", guardGap).second, game().GuardMaxDistance + 0.01F) << "outrun at twice its speed";
}

TEST_F(ChaseTest, TheGuardIsDrawnOnlyWellAheadOfTheCamera) {
  startBareRun();
  const auto drawn = [] {
    return std::ranges::all_of(guard()._bodyRenderers, [](const auto& renderer) { return renderer->enabled(); });
  };
  play("wait 1");
  // Makes sure that the guard really is close to the camera, so that not being drawn has the
  // expected cause.
  ASSERT_LT(guard().object().position().z - camera().position().z, 5);
  EXPECT_FALSE(drawn());
  // Half a unit ahead of the runner, and so well away from the camera. The frames that follow let
  // the renderers catch up with the move.
  guard().object().setPosition(position() + axis::forward * 0.5F);
  frames(2);
  EXPECT_TRUE(drawn());
}

TEST_F(ChaseTest, TheChasingGorillaStaysBelowTheRunnersFeetInTheCamerasView) {
  startBareRun();
  play("wait 3");
  const float z = position().z;
  streets::addParked(obstacles(), Theme::town, {lane, 0, z + 8}, 0);
  runTo(z + 5);
  const Handle<Object> hair = guard().object().findDeep(cast::nameOf(cast::Bone::hair));
  ASSERT_TRUE(hair);
  constexpr float hat = 0.3F;
  int framesDrawn = 0;
  const auto clearance = [&] {
    // A hidden guard cannot cover anything, so such frames yield a harmless positive value.
    // `framesDrawn` later proves that not every frame was of this kind.
    if (!guard()._bodyRenderers.front()->enabled()) return 1.0F;
    ++framesDrawn;
    const Camera& view = *camera().get<Camera>();
    // Screen y grows upwards: feet at 300 and the top of the hat at 260 give 40, and a negative
    // result means that the head overlaps the feet.
    return view.worldToScreen(position()).y - view.worldToScreen(hair->position() + axis::up * hat).y;
  };
  const auto [closest, _] = rangeWhile(
      "swipe right\nwait 0.6\nswipe up\nwait 0.3\nswipe up\nwait 0.8\nswipe down\nwait 0.3\nswipe up\nwait 2",
      clearance);
  ASSERT_EQ(game().GameState, eGameState::play);
  EXPECT_GT(framesDrawn, 0) << "the stumble brought it into the picture";
  EXPECT_GT(closest, 0) << "the gorilla's head rose over the runner's feet";
}

TEST_F(ChaseTest, BothCatchesStayClearOfTheBarAheadAndOfTheBusesBeside) {
  openMenu();
  useBareStreets();
  for (const bool hoisted : {false, true}) {
    startRun();
    play("wait 2");
    const float z = position().z;
    streets::addBar(obstacles(), Theme::town, {0, 0, z + 8});
    // The bar ends the run in the middle lane while the buses close both sides, so the figures
    // have only the space in front of the bar.
    for (const float x : {-lane, lane}) streets::addParked(obstacles(), Theme::town, {x, 0, z + 8}, 0);
    awaitState(eGameState::lose);
    // Set on both figures together, so that they play the two halves of the same catch. Doing it
    // right after the loss picks the variant under test instead of leaving it open.
    guard().AnimationLose2 = game().getPlayer()->get<PlayerAnimator>()->AnimationLose2 = hoisted;
    const auto gorilla = bodyParts(guard().object());
    const auto runner = bodyParts(*game().getPlayer());
    std::ptrdiff_t worst = 0;
    // Keeps the worst single frame, so touching an obstacle for just one frame fails the test.
    driver.afterFrame = [&] { worst = std::max({worst, insideObstacles(gorilla), insideObstacles(runner)}); };
    play("until GuiContinue\nwait 2");
    driver.afterFrame = nullptr;
    EXPECT_EQ(worst, 0) << (hoisted ? "hoisted" : "gloating");
    game().SetContinue(false);
  }
}

TEST_F(ChaseTest, TheGorillaHoldsBackADrivingBusClearOfTheRunnerAndInView) {
  openMenu();
  useBareStreets();
  startRun();
  play("wait 2");
  streets::addOncoming(obstacles(), Theme::town, {0, 0, position().z + 30}, streets::busLength, 10);
  awaitState(eGameState::lose);
  // Without this, a run lost in some other way would test the wrong catch.
  ASSERT_TRUE(game().getPlayerController()->FrontMovilBusCollided);
  const auto gorilla = bodyParts(guard().object());
  const auto runner = bodyParts(*game().getPlayer());
  const Handle<Object> gorillaHead = guard().object().findDeep(cast::nameOf(cast::Bone::head));
  const Handle<Object> runnerHead = game().getPlayer()->findDeep(cast::nameOf(cast::Bone::head));
  std::ptrdiff_t worstInside = 0;
  float closest = std::numeric_limits<float>::max();
  int framesOutOfView = 0;
  // Runs from the first frame after the loss, the leap included, because that is when the gorilla
  // could pass through the runner.
  const auto apart = [&] {
    worstInside = std::max({worstInside, insideObstacles(gorilla), insideObstacles(runner)});
    closest = std::min(closest, closestApart(gorilla, runner));
  };
  // The gorilla leaps in from below the picture, and is in view once it has landed.
  driver.afterFrame = apart;
  play(fmt::format("wait {}", cast::staging::leapSeconds));
  // Replaces the first watcher but calls it again, so the distance checks go on while the view
  // check is added.
  driver.afterFrame = [&] {
    apart();
    if (!inView(*gorillaHead) || !inView(*runnerHead)) ++framesOutOfView;
  };
  play("until GuiContinue\nwait 2");
  driver.afterFrame = nullptr;
  EXPECT_EQ(worstInside, 0) << "stood inside the bus";
  // Each bone takes up 0.2 each way, so two centres closer than 0.4 would touch.
  EXPECT_GT(closest, 2 * boneReach) << "the gorilla passed through the runner";
  EXPECT_EQ(framesOutOfView, 0);
}

TEST_F(ChaseTest, WhatTheRunnerDuckedUnderFadesBeforeItCanHideTheRunner) {
  struct Case {
    std::string name;
    /// Places the obstacle in the runner's lane ahead of it.
    std::function<Handle<Object>()> place;
  };
  const auto bar = [](Theme theme) {
    return [theme] {
      streets::addBar(obstacles(), theme, {0, 0, position().z + 8});
      // The newest child is the bar just added.
      return obstacles().children().back();
    };
  };
  const std::vector<Case> cases{
      {"town bar", bar(Theme::town)},
      {"park branch", bar(Theme::park)},
      {"sewer bar", bar(Theme::sewer)},
      {"monorail",
       [] {
         streets::addOncoming(obstacles(), Theme::monorail, {0, 0, position().z + 30}, streets::monorailLength, 10);
         const auto placed = obstacles().children();
         // Searches from the end to find the monorail placed last, and by name because the last
         // child need not be the train itself.
         return *std::ranges::find_if(placed.rbegin(), placed.rend(),
                                      [](const Handle<Object>& child) { return child->name() == "Monoriel"; });
       }},
  };
  openMenu();
  useBareStreets();
  for (const Case& test : cases) {
    startRun();
    play("wait 2");
    const Handle<Object> obstacle = test.place();
    const Handle<Renderer> model = obstacle->get<MeshRenderer>();
    constexpr float duckAhead = 6;
    // Waits for the near edge of the collider and not for the object's origin, so a long train and
    // a thin bar are both ducked at the same distance.
    driver.waitFor([&] { return obstacle->get<BoxCollider>()->bounds().min.z - position().z < duckAhead; }, 3,
                   "the obstacle");
    int framesAcross = 0;
    int framesHidden = 0;
    driver.afterFrame = [&] {
      constexpr float chest = 1;
      const Vec3 eye = camera().position();
      const Vec3 toRunner = position() + axis::up * chest - eye;
      const auto hit = physics().raycast({eye, toRunner}, glm::length(toRunner), maskOf(layers::Obstacle));
      // Frames in which the ray reaches the runner freely, or meets some other obstacle first, say
      // nothing about this one.
      if (!hit || &hit->object() != obstacle.get()) return;
      ++framesAcross;
      // Either way of giving way is accepted: the renderer switched off, or its tint at less than
      // full opacity.
      if (model->enabled() && model->tint.a >= 1) ++framesHidden;
    };
    play("swipe down\nwait 2");
    driver.afterFrame = nullptr;
    ASSERT_EQ(game().GameState, eGameState::play) << test.name;
    // Keeps the check below from passing only because the obstacle never crossed the line of
    // sight.
    EXPECT_GT(framesAcross, 0) << test.name << " came between the camera and the runner";
    EXPECT_EQ(framesHidden, 0) << test.name;
    // The runner survives each case, so the run is reset here before the next pass starts its own.
    game().Init();
  }
}

TEST_F(ChaseTest, TheCameraRidesOutAPlainJumpAndFollowsAHighOne) {
  startBareRun();
  play("wait 2");
  const float height = tuning::camera::height;
  // Reads the absolute height: the runner leaves the ground, yet the camera must stay within 0.1
  // of its usual level throughout.
  const auto plain = rangeWhile("swipe up\nwait 1", [] { return camera().position().y; });
  EXPECT_NEAR(plain.first, height, 0.1F);
  EXPECT_NEAR(plain.second, height, 0.1F);

  take(ePowerUpType::shoes);
  const auto high = rangeWhile("swipe up\nwait 1.5", [] { return camera().position().y; });
  // Half the height of the high jump is enough to show that the camera follows, without fixing how
  // closely.
  EXPECT_GT(high.second, height + tuning::character::shoesJumpHeight / 2);
  play("wait 1.5");
  EXPECT_NEAR(cameraHeight(), height, 0.1F);
}

TEST_F(ChaseTest, TheCameraWidensForAFlightAndNarrowsAfterIt) {
  startBareRun();
  take(ePowerUpType::jetpack);
  play("wait 3");
  const Camera& lens = *camera().get<Camera>();
  EXPECT_NEAR(lens.fieldOfView, tuning::camera::jetPackFieldOfView, 1);
  EXPECT_NEAR(cameraHeight(), tuning::camera::jetPackHeight, 0.5F);
  // Long enough for the rest of the flight, the descent and the narrowing of the view.
  play("wait 9");
  EXPECT_NEAR(lens.fieldOfView, tuning::camera::fieldOfView, 1);
  EXPECT_NEAR(cameraHeight(), tuning::camera::height, 0.1F);
}

}  // namespace
}  // namespace trevant
