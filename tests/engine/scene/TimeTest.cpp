/*
 * Checks the clocks behind steps, waits, drawing and input. Most tests slow or hold the game's
 * time and then let real time pass, so that what follows each clock can be told apart by its
 * counts. The remaining one checks rotations, which need no time.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

struct Runner : Component {
  float stride = 0.5F;
  int steps = 0;

  void fixedUpdate() override {
    ++steps;
    object().translate({0, 0, stride});
  }
};

Routine countAfter(Wait wait, int* count) {
  co_await wait;
  ++*count;
}

Routine countEachFrame(int* count) {
  for (;;) {
    // The count comes before the wait, so starting the routine already counts once.
    ++*count;
    co_await nextFrame();
  }
}

Routine countTwice(int* count) {
  // The second wait begins when the first has finished, so the two seconds follow each other.
  co_await countAfter(waitSeconds(1), count);
  co_await countAfter(waitSeconds(1), count);
}

using Time = EngineTest;

TEST_F(Time, TheScaleChangesHowOftenStepsHappenAndALongFrameIsCut) {
  const Runner& runner = createObject("R").add<Runner>();
  gameTime().scale = 0.5F;
  // Two seconds at half speed are one second of game time, or 50 steps of 0.02.
  seconds(2);
  EXPECT_EQ(runner.steps, 50);
  // Ten seconds at half speed would make 250 steps; the cut leaves 16, so one slow frame cannot
  // cause a flood of them.
  app->advance(10);
  EXPECT_EQ(runner.steps, 66);
  gameTime().hold();
  seconds(1);
  EXPECT_EQ(runner.steps, 66);
}

TEST_F(Time, WaitsFollowTheirClockAndDieWithTheirOwner) {
  auto& owner = createObject("A").add<Component>();
  int game = 0;
  int real = 0;
  int calls = 0;
  owner.startRoutine(countTwice(&game));
  owner.startRoutine(countAfter(waitRealSeconds(1), &real));
  owner.stopRoutine(owner.startRoutine(countAfter(nextFrame(), &real)));
  owner.invoke("early", 1, [&] { calls += 1; });
  owner.invoke("cancelled", 1, [&] { calls += 10; });
  owner.invoke("late", 2, [&] { calls += 100; });
  owner.cancelInvoke("cancelled");
  gameTime().scale = 0.5F;
  // At half speed 1.9 real seconds are 0.95 of game time: the real wait is over, the others are
  // not. The next 0.1 completes one game second. The stopped routine would have added to real, and
  // the cancelled call would have added 10.
  seconds(1.9);
  EXPECT_EQ(std::tuple(game, real, calls), std::tuple(0, 1, 0));
  seconds(0.1);
  EXPECT_EQ(std::tuple(game, real, calls), std::tuple(1, 1, 1));
  destroy(owner.object());
  seconds(5);
  EXPECT_EQ(std::tuple(game, real, calls), std::tuple(1, 1, 1));
}

TEST_F(Time, ARoutineRunsOnlyWhileItsObjectIsActive) {
  Object& parent = createObject("Parent");
  Component& owner = parent.child("Owner").add<Component>();
  int before = 0;
  owner.startRoutine(countEachFrame(&before));
  frames(2);
  // One count at the start and one for each of two frames.
  EXPECT_EQ(before, 3);

  expectErrors();
  parent.setActive(false);
  int refused = 0;
  EXPECT_EQ(owner.startRoutine(countEachFrame(&refused)), RoutineId{});
  EXPECT_EQ(appLog().errorCount(), 1);
  // Becoming inactive ended the routine for good, so it does not resume here.
  parent.setActive(true);
  frames(2);
  EXPECT_EQ(std::pair(before, refused), std::pair(3, 0));
}

TEST_F(Time, DrawingGlidesBetweenStepsFarFromTheOriginAndATeleportSnaps) {
  Object& object = createObject("R").setPosition({0, 0, 100000});
  const Object& hand = object.child("Hand", {0, 0, 0.001F});
  auto& runner = object.add<Runner>();
  gameTime().scale = 0.15F;
  seconds(0.5);
  for (int i = 0; i < 30; ++i) {
    const double before = hand.drawPlacement().origin.z;
    frames(1);
    // A frame is worth the share of a fixed step that it covers, times the stride of 0.5. Drawing
    // needs doubles for this, since floats at 100000 are coarser than the hand's offset of 0.001.
    EXPECT_NEAR(hand.drawPlacement().origin.z - before, 0.5 * 0.15 * frameSeconds / GameTime::fixedStep, 1e-5);
  }
  EXPECT_NEAR(hand.drawPlacement().origin.z - object.drawPlacement().origin.z, 0.001, 1e-6);
  // A jump of 50 in one step is shown at once instead of being spread over the frames between
  // steps.
  runner.stride = 50;
  seconds(0.15);
  EXPECT_EQ(object.drawPlacement().origin, object.placement().origin);
}

TEST_F(Time, EulerAnglesApplyZThenXThenYAndSurviveReparenting) {
  EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * axis::forward, axis::right), 1e-6F);
  EXPECT_LT(glm::distance(fromEuler({90, 0, 0}) * axis::forward, axis::down), 1e-6F);
  // Z turns right to up, X turns up to forward, and Y turns forward to right again.
  EXPECT_LT(glm::distance(fromEuler({90, 90, 90}) * axis::right, axis::right), 1e-6F);

  const Vec3 angles{347.19F, 286.16F, 2.22F};
  Object& object = createObject("A").setPosition({1, 2, 3}).setEuler(angles);
  // The new parent is turned and scaled, but the child's place, angles and size in the world must
  // stay. The angles come back in the range from 0 to 360.
  object.setParent(createObject("B").setEuler({10, 20, 30}).setLocalScale(2));
  EXPECT_LT(glm::distance(object.euler(), angles), 1e-2F);
  EXPECT_LT(glm::distance(object.position(), Vec3(1, 2, 3)), 1e-5F);
  EXPECT_EQ(object.worldScale(), Vec3(1));
}

TEST_F(Time, TheQuickestTapShowsEachPhaseAndAHeldGameSeesNone) {
  for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended, TouchPhase::began}) {
    // All three events arrive before a frame runs. They are queued and shown one per frame, so a
    // tap shorter than a frame is not lost.
    input().feedTouch(0, phase, {5, 5});
  }
  for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended, TouchPhase::began, TouchPhase::stationary}) {
    frames(1);
    ASSERT_EQ(input().touches().size(), 1U);
    EXPECT_EQ(input().touches()[0].phase, phase);
  }
  input().multiTouch = false;
  input().feedTouch(1, TouchPhase::began, {9, 9});
  gameTime().hold();
  frames(1);
  // The second finger is dropped because multiTouch is off. Holding the game empties touches(),
  // while rawTouches() still has the first finger.
  EXPECT_EQ(input().rawTouches().size(), 1U);
  EXPECT_TRUE(input().touches().empty());
}

}  // namespace
}  // namespace trevant
