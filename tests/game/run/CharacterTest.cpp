/*
 * Drives the running character with scripted gestures and checks lane, height, game state and
 * timers against the tuning values. A typical test starts a run, places obstacles relative to the
 * character's z, runs up to them, plays a gesture and then compares. Whatever must be seen between
 * the start and the end of a wait goes through the one `driver.afterFrame` slot; the helpers fill
 * it before waiting and clear it afterwards, because their lambdas refer to locals. The pit tests
 * share a helper that sums up one take-off in a record of flashes, clearings, rise and flight
 * frames.
 */
#include "content/streets/obstacles/Obstacles.h"
#include "content/tuning.h"
#include "engine/io/Prefs.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/character/ReadControls.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/chase/GuardController.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

using streets::Theme;
constexpr float lane = Common::cLaneWidth;

class CharacterTest : public RunTest {
 protected:
  /// The greatest height within that time.
  float peakWithin(double time) {
    // The current height counts too, so a call made in mid-air returns at least the height it
    // started from.
    float peak = position().y;
    driver.afterFrame = [&] { peak = std::max(peak, position().y); };
    driver.wait(time);
    driver.afterFrame = nullptr;
    return peak;
  }

  /// Swipes into the side of a row of buses in the right lane.
  void stumble() {
    // Read once, so that the buses and the run-up share one origin although the character keeps
    // moving. The swipe goes one lane to the right, so callers have to be in the middle lane to
    // hit the buses.
    const float z = position().z;
    for (const float ahead : {8.0F, 20.0F}) streets::addParked(obstacles(), Theme::town, {lane, 0, z + ahead}, 0);
    runTo(z + 5);
    play("swipe right\nwait 0.6");
  }

  // Positive while the guard is behind the character.
  static float guardGap() { return position().z - game().getGuardController()->object().position().z; }

  struct PitMouth {
    int flashes = 0;
    int clearings = 0;
    // Measured from the starting depth, not from the street: a peak at height 8 after a start at
    // depth 0.55 gives 8.55.
    float rise = 0;
    int framesFlying = 0;
  };

  /// Puts the character, with a hoverboard running, this deep into the mouth of the pit at z 20 and gives it a
  /// power-up before its next step; then counts the camera's flashes and the clearings ahead while `seconds` pass.
  PitMouth takeInPitMouth(ePowerUpType type, float depth, double seconds) {
    giveBoard();
    // At z 21 the character is one unit inside the pits that the callers lay from 20 to 28.
    game().getPlayer()->setPosition({0, -depth, 21});
    take(type);
    PitMouth seen;
    const Object& flash = *camera().get<CameraFollow>()->_destelloBoard->find("Flash");
    bool wasLit = false;
    float lastScale = 0;
    // A clearing takes every obstacle just ahead, so a marker kept there counts them.
    const auto placeMarker = [] {
      // One lane to the side, so that a character in the middle lane does not run into its own
      // marker.
      return Handle<Object>(obstacles().child("Marker", position() + Vec3(lane, 0, 5)).setTag(tags::Obstacle));
    };
    Handle<Object> marker = placeMarker();
    driver.afterFrame = [&] {
      // The flash grows as it fades, so one that starts again shrinks.
      const bool lit = flash.activeSelf();
      // Scales of 0.5, 0.8 and 0.3 in three lit frames count as two flashes: one for lighting up
      // and one for the shrink. The first lit frame counts whatever `lastScale` holds.
      if (lit && (!wasLit || flash.localScale().x < lastScale)) ++seen.flashes;
      wasLit = lit;
      lastScale = flash.localScale().x;
      // An empty handle means that the marker was cleared away. It is replaced in the same frame,
      // so that a later clearing is counted as well.
      if (!marker) {
        ++seen.clearings;
        marker = placeMarker();
      }
      // The character runs on, so without this the marker would soon be behind it and out of reach
      // of a clearing.
      marker->setPosition(position() + Vec3(lane, 0, 5));
      seen.rise = std::max(seen.rise, position().y + depth);
      seen.framesFlying += game().getJetPackTimer() > 0 ? 1 : 0;
    };
    driver.wait(seconds);
    driver.afterFrame = nullptr;
    return seen;
  }
};

TEST_F(CharacterTest, ChangesLanesAndStaysOnTheStreet) {
  startBareRun();
  // Each x is where the character should be after that swipe, starting from the middle. The second
  // left and the last right ask for a lane beyond the street and change nothing.
  const std::vector<std::pair<std::string, float>> moves{
      {"left", -lane}, {"left", -lane}, {"right", 0}, {"right", lane}, {"right", lane}};
  for (const auto& [direction, x] : moves) {
    play("swipe " + direction + "\nwait 1.2");
    EXPECT_NEAR(position().x, x, 0.05F) << direction;
  }
  // The character is in the right lane here. Without a wait between the swipes the second comes
  // while the first change is under way, so it ends in the middle and not in the left lane.
  play("swipe left\nswipe left\nwait 1.2");
  EXPECT_NEAR(position().x, 0, 0.05F) << "a change asked for far from the lane is dropped";
}

TEST_F(CharacterTest, InputGatesTurnTheControlsOffAndOnAsTheCharacterPasses) {
  startBareRun();
  const auto gate = [](float z, InputControl::eAction action) {
    Object& trigger = obstacles().child("Gate", {0, 0, z}).setLayer(layers::Event);
    // The box spans the whole street, so the gate is met in whichever lane the character runs.
    streets::addStandingBox(trigger, {Common::cStreetWidth, 4, 1}, true);
    trigger.add<InputControl>().m_Action = action;
  };
  const float z = position().z;
  gate(z + 10, InputControl::eAction::desableInput);
  gate(z + 40, InputControl::eAction::enableInput);
  runTo(z + 15);
  play("swipe left\nwait 0.6");
  // Compared exactly, since a character whose swipe was ignored has not moved sideways at all.
  EXPECT_EQ(position().x, 0) << "switched off";
  runTo(z + 45);
  play("swipe left\nwait 1.2");
  EXPECT_NEAR(position().x, -lane, 0.05F) << "switched on again";
}

TEST_F(CharacterTest, JumpsHurdlesDucksBarsAndCrashesOtherwise) {
  struct Case {
    void (*add)(Object&, Theme, Vec3);
    const char* gesture;
    bool survives;
  };
  openMenu();
  useBareStreets();
  // Hurdles and bars appear with the right and the wrong gesture, so a case cannot pass merely
  // because the obstacle is harmless. A block is not survived by jumping.
  for (const Case& each : {Case{streets::addHurdle, "swipe up", true}, Case{streets::addHurdle, "swipe down", false},
                           Case{streets::addBar, "swipe down", true}, Case{streets::addBar, "swipe up", false},
                           Case{streets::addBlock, "swipe up", false}}) {
    // Some cases end in a crash, so every case needs a run of its own.
    startRun();
    each.add(obstacles(), Theme::town, {0, 0, 20});
    runTo(13);
    play(std::string(each.gesture) + "\nwait 1.2");
    EXPECT_EQ(game().GameState == eGameState::play, each.survives) << each.gesture;
  }
}

TEST_F(CharacterTest, AJumpAskedForInTheAirHappensOnceOnLanding) {
  startBareRun();
  // The second swipe comes 0.3 into the first jump. After a further 0.4 the first jump is over and
  // the stored one is rising, which is the peak measured next.
  play("swipe up\nwait 0.3\nswipe up\nwait 0.4");
  EXPECT_NEAR(peakWithin(0.8), tuning::character::jumpHeight, 0.4F);
  // Measuring begins at the current height, so this also requires the second jump to have landed,
  // besides ruling out a third.
  EXPECT_LT(peakWithin(2), 0.1F);
}

TEST_F(CharacterTest, PowerUpsReachTheirHeightsAndComeDownAgain) {
  using namespace tuning::character;
  startBareRun();
  take(ePowerUpType::shoes);
  play("swipe up");
  EXPECT_NEAR(peakWithin(1.5), shoesJumpHeight, 0.6F);
  take(ePowerUpType::pogo);
  EXPECT_NEAR(peakWithin(2.5), pogoJumpHeight, 1.2F);
  take(ePowerUpType::jetpack);
  play("wait 4");
  EXPECT_NEAR(position().y, jetPackHeight, 0.1F);
  EXPECT_GT(player().forwardSpeed(), 1.9F * game().BaseRunSpeed);
  take(ePowerUpType::pogo);
  // Five more seconds outlast the flight, so the checks below find the character on the ground
  // with the timer run out.
  EXPECT_NEAR(peakWithin(5), jetPackHeight, 0.1F) << "a pogo stick does nothing in flight";
  EXPECT_TRUE(player().getIsGrounded());
  EXPECT_EQ(game().getJetPackTimer(), 0);
}

TEST_F(CharacterTest, AStumbleBringsTheGuardAndASecondOneLosesTheRun) {
  startBareRun();
  play("wait 2");
  EXPECT_NEAR(guardGap(), tuning::guard::maxDistance, 0.5F);
  stumble();
  EXPECT_EQ(game().GameState, eGameState::play);
  EXPECT_NEAR(position().x, 0, 0.6F) << "back in the lane it came from";
  // The guard is still close after this pause, which is what makes the second stumble fatal. The
  // next test waits 10 instead and survives.
  play("wait 1.5");
  EXPECT_LT(guardGap(), tuning::guard::loseDistance);
  stumble();
  EXPECT_NE(game().GameState, eGameState::play);
}

TEST_F(CharacterTest, TheGuardFallsBackAgainAfterAStumble) {
  startBareRun();
  play("wait 2");
  stumble();
  play("wait 10");
  stumble();
  EXPECT_EQ(game().GameState, eGameState::play);
}

TEST_F(CharacterTest, AHoverboardComesFromTheStockAndTakesOneCrash) {
  startBareRun();
  const auto store = MyStore::Instance();
  // Uses up whatever the store holds, so the first double tap finds no board to start.
  store->useProduct("boards", store->getProductCount("boards"));
  play("doubletap\nwait 0.6");
  EXPECT_EQ(game().getBoardTimer(), 0);
  store->GiveProduct("boards", 2);
  // The second double tap comes while a board is running and must not take another: of two boards,
  // one is left.
  play("doubletap\nwait 0.6\ndoubletap\nwait 0.2");
  EXPECT_EQ(store->getProductCount("boards"), 1);

  const float z = position().z;
  streets::addBlock(obstacles(), Theme::town, {0, 0, z + 10});
  // Reaching z + 30 takes more than surviving the first block: the crash that spends the board
  // must also leave the way past this one open.
  streets::addBlock(obstacles(), Theme::town, {0, 0, z + 25});
  runTo(z + 30);
  EXPECT_EQ(game().getBoardTimer(), 0);
  crash();
}

TEST_F(CharacterTest, AHoverboardRidesOutASideHitWithoutSlowingOrCallingTheGuard) {
  startBareRun();
  play("wait 2");
  giveBoard();
  stumble();
  EXPECT_EQ(game().GameState, eGameState::play);
  EXPECT_NEAR(position().x, 0, 0.6F) << "back in the lane it came from";
  EXPECT_FALSE(game().getGuardController()->PlayerCollided);
  EXPECT_GT(game().getBoardTimer(), 0);
  EXPECT_GT(player().forwardSpeed(), 0.9F * game().BaseRunSpeed);
}

TEST_F(CharacterTest, AHoverboardBouncesOutOfHolesAndFractures) {
  openMenu();
  for (const bool fractured : {false, true}) {
    for (const bool crouching : {false, true}) {
      SCOPED_TRACE(fmt::format("fractured {}, crouching {}", fractured, crouching));
      useBareStreets({.pits = {{20, 28}}, .fractured = fractured});
      startRun();
      giveBoard();
      runTo(15);
      if (crouching) play("swipe down");
      runTo(50);
      EXPECT_EQ(game().GameState, eGameState::play);
      EXPECT_EQ(game().getBoardTimer(), 0);
      EXPECT_GT(position().y, -0.1F);
    }
  }
}

TEST_F(CharacterTest, AJetpackOrPogoStickTakenAsTheBoardBouncesStillTakesOff) {
  using namespace tuning::character;
  constexpr float depth = 0.55F;
  constexpr double longerThanAFlight = 10;
  openMenu();
  useBareStreets();
  startRun();
  // The yardstick for the flights below, taken on a street without pits and therefore before the
  // layout is replaced.
  const int flightFromTheStreet = takeInPitMouth(ePowerUpType::jetpack, 0, longerThanAFlight).framesFlying;
  for (const bool fractured : {false, true}) {
    SCOPED_TRACE(fmt::format("fractured {}", fractured));
    useBareStreets({.pits = {{20, 28}}, .fractured = fractured});
    startRun();
    EXPECT_NEAR(takeInPitMouth(ePowerUpType::pogo, depth, 2.5).rise, pogoJumpHeight, 1.2F);
    startRun();
    const PitMouth flight = takeInPitMouth(ePowerUpType::jetpack, depth, longerThanAFlight);
    // `rise` counts from the starting depth, so taking the depth off again gives the height above
    // the street.
    EXPECT_NEAR(flight.rise - depth, jetPackHeight, 0.1F);
    EXPECT_NEAR(flight.framesFlying, flightFromTheStreet, 2) << "it hovers for its whole time";
  }
}

TEST_F(CharacterTest, ATakeOffInAPitsMouthFlashesAndClearsOnceAndSpendsTheBoardOnlyOnABounce) {
  struct Case {
    float depth;
    bool bounces;
  };
  openMenu();
  for (const bool fractured : {false, true}) {
    // Just above the pit's trigger the flight dips onto it; lower down the board bounces before the take-off.
    for (const Case each : {Case{0.49F, false}, Case{0.55F, true}}) {
      SCOPED_TRACE(fmt::format("fractured {}, depth {}", fractured, each.depth));
      useBareStreets({.pits = {{20, 28}}, .fractured = fractured});
      startRun();
      const PitMouth seen = takeInPitMouth(ePowerUpType::jetpack, each.depth, 1.5);
      EXPECT_EQ(seen.flashes, each.bounces ? 1 : 0);
      // A bounce out of a fracture flashes but clears nothing, so only the plain hole expects a
      // clearing.
      EXPECT_EQ(seen.clearings, each.bounces && !fractured ? 1 : 0);
      EXPECT_EQ(game().getBoardTimer() == 0, each.bounces);
      EXPECT_GT(game().getJetPackTimer(), 0) << "it flies";
    }
  }
}

TEST_F(CharacterTest, TheCameraFollowsAgainWhenAFractureWasOnlyGrazed) {
  startBareRun({.pits = {{20, 28}}, .fractured = true});
  // The camera dropping `GameStarted` marks the fall. The character is then set down at z 29, just
  // past the pit's end at 28, so that the run goes on.
  driver.waitFor([] { return !camera().get<CameraFollow>()->GameStarted; }, 5, "the fall");
  game().getPlayer()->setPosition({0, 0, 29});
  runTo(60);
  EXPECT_NEAR(position().z - camera().position().z, tuning::camera::distance, 1);
}

TEST_F(CharacterTest, TheTutorialPushesBackScoresNothingAndGivesOneBoardAtATime) {
  // Has to come before the run starts, which then opens as the tutorial.
  prefs().erase(Common::keyTutorialFinished);
  startBareRun();
  streets::addBlock(obstacles(), Theme::town, {0, 0, 40});
  runTo(37);
  driver.waitFor([] { return position().z < 12; }, 2, "the push back");
  EXPECT_EQ(game().GameState, eGameState::tutorial);
  EXPECT_EQ(game().getScore(), 0);

  play("swipe left\ndoubletap\nwait 0.6");
  EXPECT_EQ(game().getBoardTimer(), 0) << "not before the step that teaches it";
  game().setTutorialNextState(eTutorialState::dobletap);
  play("doubletap\nwait 0.6\ndoubletap\nwait 0.6");
  // A second board added to the first would push the timer above the time of one.
  EXPECT_LT(game().getBoardTimer(), tuning::powerUps::boardTime);
  EXPECT_FLOAT_EQ(player()._body->localPosition().y, player().alturaBoard);
  // Ends the ride by hand; the body, raised by `alturaBoard` while riding, must then sink back to
  // 0.
  player().BoardTimer = 0;
  frames(3);
  EXPECT_FLOAT_EQ(player()._body->localPosition().y, 0);
}

}  // namespace
}  // namespace trevant
