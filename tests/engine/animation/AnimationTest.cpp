/*
 * Drives curves, clip players and animators through time and compares the results with values
 * worked out by hand. The curve tests sample directly, while the others share a puppet whose hand
 * rests at x = 7, so a 7 shows that nothing moves it. Such a test adds a component, starts a clip
 * or state, lets frames pass and reads handX, and hear collects the events that were sent.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;
using Wrap = AnimationClip::Wrap;

// A slide from 0 to 1 takes one second, so this forgives 0.06 seconds of timing error at normal
// speed.
constexpr float tolerance = 0.06F;

/// Moves "Hand" from `from` to `to` along x.
AnimationClip slide(std::string name, float from, float to, Wrap wrap = Wrap::once) {
  return AnimationClip(std::move(name), 1, wrap).position("Hand", {{0, {from, 0, 0}, Ease::linear}, {1, {to, 0, 0}}});
}

TEST(Curve, EasesBetweenKeysAndHoldsOutsideThem) {
  // Time 2 is a quarter of the way from key 1 to key 5, and the value rises by 8. Linear gives
  // 0.25 * 8 = 2, in gives 0.25² * 8 = 0.5, out gives (1 - 0.75²) * 8 = 3.5 and inOut gives (3 *
  // 0.25² - 2 * 0.25³) * 8 = 1.25. With two keys the spline comes to the same.
  const std::pair<Ease, float> atAQuarter[] = {{Ease::linear, 2}, {Ease::step, 0},      {Ease::in, 0.5F},
                                               {Ease::out, 3.5F}, {Ease::inOut, 1.25F}, {Ease::spline, 1.25F}};
  for (const auto& [ease, value] : atAQuarter) {
    const Curve curve{{1, 0, ease}, {5, 8}};
    EXPECT_FLOAT_EQ(curve.at(2), value);
    EXPECT_EQ(curve.at(0), 0);
    EXPECT_EQ(curve.at(9), 8);
  }
  EXPECT_GT((Curve{{0, 0, Ease::overshoot}, {1, 1}}.at(0.7F)), 1);
}

TEST(Curve, ASplineNeverPassesItsKeysAndFlowsOverTheSeamOfALoop) {
  // A steep rise followed by a nearly flat stretch would carry a spline with unlimited slopes
  // above 10.
  const Curve rise{{0, 0}, {0.1F, 9}, {1, 10}, {2, 10}};
  for (int step = 0; step <= 200; ++step) EXPECT_LE(rise.at(static_cast<float>(step) / 100), 10);
  const Curve wave{{0, 0}, {1, 1}, {3, -1}, {4, 0}};
  // Over the seam the neighbours are -1 at time 3 and 1 at time 5, a rise of 2 in 2 seconds. The
  // slope is therefore 1 on both sides of it.
  EXPECT_NEAR(wave.at(0.01F), 0.01F, 0.001F);
  EXPECT_NEAR(wave.at(3.99F), -0.01F, 0.001F);
}

class Animation : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    puppet = createObject("Puppet");
    // Clips address this bone as "Hand" or as "Arm/Hand".
    hand = puppet->child("Arm").child("Hand", {7, 0, 0});
  }
  // The listener outlives this call, so it keeps copies of message and then. It notes the message
  // first, so the entry stands even if then destroys the puppet.
  void hear(
      const std::string& message, const std::function<void()>& then = [] {}) {
    puppet->add<Component>().onMessage(message, [=, this] {
      heard.push_back(message);
      then();
    });
  }
  float handX() const { return hand->localPosition().x; }

  Handle<Object> puppet;
  Handle<Object> hand;
  std::vector<std::string> heard;
};

TEST_F(Animation, AnEndedClipLeavesItsLastPoseAndWritesNoMore) {
  ClipPlayer& player = puppet->add<ClipPlayer>().addClip(share(slide("out", 0, 1)));
  EXPECT_FALSE(player.play("missing"));
  // At double speed 0.25 seconds reach 0.5, and 0.55 seconds pass the end of the clip, which
  // leaves exactly 1.
  player.setSpeed("out", 2);
  player.play();
  seconds(0.25);
  EXPECT_NEAR(handX(), 0.5F, tolerance);
  seconds(0.3);
  EXPECT_EQ(handX(), 1);
  EXPECT_FALSE(player.isPlaying());
  // A player that still wrote would pull the hand back to 1 within the next two frames.
  hand->setLocalPosition({5, 0, 0});
  frames(2);
  EXPECT_EQ(handX(), 5);
}

TEST_F(Animation, OnlyUnscaledClipsRunWhileTimeStandsStill) {
  ClipPlayer& player = puppet->add<ClipPlayer>().addClip(share(slide("out", 0, 1)));
  gameTime().scale = 0;
  player.play();
  seconds(0.5);
  // The first pose is written although no time passes, hence 0 and not the resting 7.
  EXPECT_EQ(handX(), 0);
  player.unscaledTime = true;
  seconds(0.5);
  EXPECT_NEAR(handX(), 0.5F, tolerance);
}

TEST_F(Animation, EventsComeOnceALapInOrderEvenWhenAFrameSkipsLaps) {
  AnimationClip steps("steps", 0.1F, Wrap::loop);
  // Added in reverse, so the order heard must come from the event times.
  steps.event(0.1F, "end").event(0, "start");
  hear("start");
  hear("end");
  puppet->add<ClipPlayer>().addClip(share(steps)).play();
  // One step of 0.25 covers two and a half laps of 0.1, which makes five events. The short step
  // after it must not repeat any.
  app->advance(0.25);
  app->advance(0.01);
  EXPECT_THAT(heard, ElementsAre("start", "end", "start", "end", "start"));
}

TEST_F(Animation, AnEventMayReplayDeactivateOrDestroy) {
  ClipPlayer& player = puppet->add<ClipPlayer>();
  player.addClip(share(slide("out", 0, 1).event(0.5F, "act").event(0.5F, "after")));
  // The listener calls through this variable, so each part of the test can give the event another
  // effect.
  std::function<void()> act = [&] { player.play(); };
  hear("act", [&] { act(); });
  hear("after");
  player.play();
  seconds(0.75);
  // The replay at 0.5 begins the clip anew, and the remaining 0.25 seconds bring it to 0.25.
  EXPECT_NEAR(handX(), 0.25F, tolerance);
  act = [&] { puppet->setActive(false); };
  seconds(1);
  // Both events lie at 0.5, but "after" is dropped each time, because the replay and the
  // deactivation cut off what was still due.
  EXPECT_THAT(heard, ElementsAre("act", "act"));

  act = [&] { destroy(puppet); };
  puppet->setActive(true);
  player.play();
  seconds(1);
  EXPECT_FALSE(puppet);
}

TEST_F(Animation, WhatTheNextStateDoesNotAnimateFadesToRestAndIsThenLeftAlone) {
  const ClipPtr swell = share(AnimationClip("swell", 1, Wrap::loop).scale("Arm/Hand", {{0, Vec3(3)}}));
  Animator& animator = puppet->add<Animator>(
      share(AnimatorController{.states = {{"reach", share(slide("reach", 1, 1, Wrap::loop))}, {"swell", swell}}}));
  frames(1);
  animator.crossFade("swell", 1);
  seconds(0.5);
  EXPECT_TRUE(animator.isCurrent("reach") && animator.isNext("swell"));
  // Halfway through the fade x lies between reach's 1 and the resting 7, which is 4, and the scale
  // between the resting 1 and swell's 3, which is 2.
  EXPECT_NEAR(handX(), 4, 0.2F);
  EXPECT_NEAR(hand->localScale().x, 2, tolerance);
  seconds(0.6);
  EXPECT_TRUE(animator.isCurrent("swell"));
  EXPECT_EQ(handX(), 7);
  hand->setLocalPosition({5, 0, 0});
  frames(1);
  EXPECT_EQ(handX(), 5);
}

TEST_F(Animation, AnInterruptedFadeGoesOnFromThePoseThatShows) {
  Animator& animator = puppet->add<Animator>(share(AnimatorController{
      .states = {{"a", share(slide("a", 0, 0))}, {"b", share(slide("b", 10, 10))}, {"c", share(slide("c", 0, 0))}}}));
  frames(1);
  animator.crossFade("b", 1);
  seconds(0.5);
  // About 5, halfway from 0 to 10. The next fade must start here and not from b's full pose.
  const float shown = handX();
  animator.crossFade("c", 1);
  frames(1);
  EXPECT_NEAR(handX(), shown, tolerance);
}

TEST_F(Animation, TransitionsWaitForTheirParametersAndExitTimeAndUseUpTriggers) {
  Animator& animator = puppet->add<Animator>(share(
      AnimatorController{.states = {{"idle"}, {"wave", share(slide("wave", 0, 1))}},
                         .transitions = {{"", "wave", {{"go"}, {"mood", 2}}, 0}, {"wave", "idle", {}, 0, 1.0F}}}));
  animator.setTrigger("go");
  frames(2);
  EXPECT_TRUE(animator.isCurrent("idle"));
  // The trigger has waited two frames for this, since it is used up only when its whole transition
  // fires.
  animator.setInteger("mood", 2);
  seconds(0.9);
  EXPECT_TRUE(animator.isCurrent("wave"));
  // Playing the state that already runs does not restart it: 0.9 and 0.2 seconds together pass the
  // exit time of 1.0. Idle then stays, because "go" is used up although mood is still 2.
  animator.play("wave");
  seconds(0.2);
  EXPECT_TRUE(animator.isCurrent("idle"));

  animator.play("wave");
  // Switching the puppet off and on returns the animator to its first state.
  puppet->setActive(false).setActive(true);
  EXPECT_TRUE(animator.isCurrent("idle"));
}

TEST_F(Animation, AnOverrideSwapsTheClipButKeepsStateAndParameters) {
  const ControllerPtr base = share(AnimatorController{.states = {{"idle"}, {"ride", share(slide("plain", 0, 1))}}});
  Animator& animator = puppet->add<Animator>(base);
  animator.setBool("kept", true);
  animator.play("ride");
  seconds(0.5);
  // Overrides go by the name of the clip, not of the state. The time in the state carries over, so
  // half a second into a slide from 8 to 9 gives 8.5.
  animator.setController(share(AnimatorController{.base = base, .overrides = {{"plain", share(slide("own", 8, 9))}}}));
  frames(1);
  EXPECT_TRUE(animator.isCurrent("ride") && animator.getBool("kept"));
  EXPECT_NEAR(handX(), 8.5F, tolerance);
  EXPECT_EQ(animator.clips().at(0)->name(), "own");
}

TEST_F(Animation, LookAtTurnsABoneWithinItsLimitAndLetsGo) {
  Animator& animator = puppet->add<Animator>();
  animator.lookAtBone = "Hand";
  animator.lookAtLimit = 30;
  // The target lies along x, 90 degrees from the bone's forward axis, so the limit decides the
  // angle.
  animator.lookAt({20, 0, 0}, 1);
  frames(5);
  EXPECT_NEAR(hand->euler().y, 30, 0.1F);
  animator.lookAt({}, 0);
  frames(1);
  EXPECT_NEAR(angleBetween(hand->forward(), axis::forward), 0, 0.1F);
}

}  // namespace
}  // namespace trevant
