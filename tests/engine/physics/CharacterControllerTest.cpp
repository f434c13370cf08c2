/*
 * Walks a capsule of radius 0.5 over boxes and slopes and checks where it ends up. SetUp stands
 * the runner on a floor whose top is y 0, from z -10 to 20; the tests add obstacles and then move
 * it, directly or through walk. Positions go in and come out relative to base(), so one set of
 * expected numbers serves both starting points.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

/// Each test runs at the origin and far down the street, where floats are 0.008 apart.
class CharacterControllerTest : public EngineTest, public testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Object& runner = createObject("Runner").setPosition(base());
    controller = runner.add<CharacterController>(Capsule{.radius = 0.5F, .height = 1.1F, .center = {0, 0.55F, 0}});
    block({-5, -1, -10}, {5, 0, 20});
  }

  static Vec3 base() { return {0, 0, GetParam()}; }
  Vec3 position() const { return controller->object().position() - base(); }

  // The object stands at base() and the box hangs off it by its local centre, so both corners use
  // the coordinates of position().
  static Object& block(Vec3 min, Vec3 max) {
    Object& object = createObject("Block").setPosition(base());
    object.add<BoxCollider>(Box{.size = max - min, .center = (min + max) / 2.0F});
    return object;
  }

  /// A slope from (y 0, z `from`) that rises by `rise` over `run`.
  static void slope(float from, float run, float rise) {
    const float length = std::hypot(run, rise);
    Object& object = createObject("Slope").setPosition(base() + Vec3(0, 0, from));
    // A negative pitch lifts the far end. The box's top runs through its pivot, so the surface
    // starts exactly at y 0.
    object.setEuler({-glm::degrees(std::atan2(rise, run)), 0, 0});
    object.add<BoxCollider>(Box{.size = {10, 1, length}, .center = {0, -0.5F, length / 2}});
  }

  void walk(Vec3 stride, int count) {
    for (int i = 0; i < count; ++i) controller->move(stride);
  }

  Handle<CharacterController> controller;
};

TEST_P(CharacterControllerTest, CrossesFlatGroundAndASeamWithoutLosingHeightOrSpeed) {
  block({-5, -1, 20}, {5, 0, 140});
  for (int step = 1; step <= 100; ++step) {
    controller->move({0, -0.6F, 0.375F});
    ASSERT_NEAR(position().y, 0, 1e-3) << step;
    ASSERT_NEAR(position().z, 0.375 * step, 1e-3) << step;
  }
}

TEST_P(CharacterControllerTest, ClimbsARampAtFullSpeedOntoTheRoofBehindIt) {
  slope(4, 16, 3.8F);
  block({-5, 0, 20}, {5, 3.8F, 60});
  walk({0, 0, 0.75F}, 16);
  EXPECT_NEAR(position().y, 1.9, 0.03);
  walk({0, 0, 0.75F}, 24);
  EXPECT_NEAR(position().y, 3.8, 0.02);
  EXPECT_NEAR(position().z, 30, 1e-3);
}

TEST_P(CharacterControllerTest, FollowsADescentButLeavesALedge) {
  slope(20, 60, -10);
  // These strides end at z 51, which is 31 into a slope that falls 10 over 60, hence -31/6. They
  // have no downward part, so the controller itself must keep to the slope, yet stay up once it
  // ends at z 80.
  walk({0, 0, 0.75F}, 68);
  EXPECT_NEAR(position().y, -31.0 / 6, 0.02);
  walk({0, 0, 0.75F}, 60);
  EXPECT_GT(position().y, -10.1);
}

TEST_P(CharacterControllerTest, ClimbsStepsUpToItsStepHeightAndNoSteepSlope) {
  block({-5, 0, 4}, {5, 0.39F, 20});
  block({-5, 0, 8}, {5, 0.39F + 0.45F, 20});
  // Unhindered, this would reach z 18. The second step rises 0.45 and stops the runner one radius
  // short of z 8.
  walk({0, -0.03F, 0.3F}, 60);
  EXPECT_NEAR(position().y, 0.39, 1e-3);
  EXPECT_NEAR(position().z, 7.5, 0.02);

  controller->object().setPosition(base() + Vec3(0, 0, -8));
  slope(-5, 2, 4);
  walk({0, -0.03F, 0.3F}, 60);
  EXPECT_NEAR(position().y, 0, 1e-3);
  EXPECT_LT(position().z, -5);
}

TEST_P(CharacterControllerTest, SlidesAlongAThinWallThatItNeverTunnelsThrough) {
  block({-5, 0, 10}, {5, 4, 10.05F});
  // A stride of 1.6 is longer than capsule and wall are thick together, so a check of the end
  // point alone could miss the wall.
  walk({0.125F, 0, 1.6F}, 20);
  EXPECT_NEAR(position().z, 9.5, 0.01);
  EXPECT_NEAR(position().x, 2.5, 1e-3);

  controller->object().setPosition(base() + Vec3(0, 14, 0));
  walk({0, -1.6F, 0}, 20);
  EXPECT_NEAR(position().y, 0, 1e-3);
}

TEST_P(CharacterControllerTest, PassesTriggersAndIgnoredLayers) {
  block({-5, 0, 2}, {5, 4, 3}).get<Collider>()->trigger = true;
  block({-5, 0, 6}, {5, 4, 7}).setLayer(8);
  physics().ignoreLayerCollision(8, 0, true);
  walk({0, 0, 0.5F}, 20);
  EXPECT_NEAR(position().z, 10, 1e-3);

  physics().ignoreLayerCollision(0, 8, false);
  walk({0, 0, -0.5F}, 20);
  EXPECT_NEAR(position().z, 7.5, 0.01);
}

TEST_P(CharacterControllerTest, IsPushedOutOfAMovingBody) {
  Object& bus = block({-1.3F, 0, 2}, {1.3F, 3.8F, 14});
  bus.add<Body>().velocity = {0, 0, -25};
  // Nothing calls move here. The bus drives 10 units, so its front goes from z 2 to about -8 and
  // the runner ends near -8.5, still over the floor.
  seconds(0.4);
  EXPECT_LT(position().z, -6);
  EXPECT_NEAR(position().z + GetParam(), bus.get<Collider>()->bounds().min.z - 0.5, 0.02);
  EXPECT_NEAR(position().x, 0, 1e-3);
  EXPECT_NEAR(position().y, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(At, CharacterControllerTest, testing::Values(0.0F, 100000.0F));

}  // namespace
}  // namespace trevant
