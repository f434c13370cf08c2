/*
 * Checks what rays, overlap queries and triggers report about colliders. Shapes are put along the
 * z axis with place and gate; nameAhead then asks for the nearest hit, while Listener keeps the
 * trigger messages in the order they came. Ray queries need no simulation step after a change, but
 * the trigger tests let time pass with seconds() before they read what was heard.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider2D.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public Component {
 public:
  std::vector<std::string> heard;
  bool vanishes = false;

  void onTriggerEnter(Collider& other) override {
    heard.push_back("enter " + other.object().name());
    // This switches the object off from inside the trigger callback, so the physics code must cope
    // with a collider that goes away while messages are being sent.
    if (vanishes) object().setActive(false);
  }
  void onTriggerExit(Collider& other) override { heard.push_back("exit " + other.object().name()); }
};

template <class Kind, class Form>
Object& place(std::string name, Vec3 at, Form form) {
  Object& object = createObject(std::move(name)).setPosition(at);
  object.add<Kind>(form);
  return object;
}

Listener& gate(std::string name, float z) {
  Object& object = place<BoxCollider>(std::move(name), {0, 0, z}, Box{.size = {4, 4, 0.1F}});
  object.get<Collider>()->trigger = true;
  return object.add<Listener>();
}

std::string nameAhead(Vec3 from, LayerMask mask = defaultRayLayers) {
  // The direction is not of unit length on purpose of coverage: callers may pass any non-zero
  // vector.
  const auto hit = physics().raycast({from, {0, 0, 7}}, 50, mask);
  return hit ? hit->object().name() : "nothing";
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysMeetEveryKindOfShapeNearestFirst) {
  // The shapes are added farthest first, so the order of the hits has to come from sorting. The
  // turned box reaches 3 along z and starts at 7, the sphere's radius doubles to 2 and starts at
  // 18, the capsule starts at 29.
  place<CapsuleCollider>("Capsule", {0, 1, 30}, Capsule{.radius = 1, .height = 5});
  place<SphereCollider>("Sphere", {0, 0, 20}, Sphere{.radius = 1}).setLocalScale(2);
  place<BoxCollider>("Box", {0, 0, 10}, Box{.size = {6, 2, 2}}).setEuler({0, 90, 0});
  const auto hits = physics().raycastAll({{}, axis::forward}, 50);
  ASSERT_EQ(hits.size(), 3U);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].distance, (std::array{7, 18, 29}[i]), 1e-4);
    EXPECT_NEAR(hits[i].point.z, hits[i].distance, 1e-4);
    EXPECT_NEAR(hits[i].normal.z, -1, 1e-4);
  }
  EXPECT_FALSE(physics().raycast({{}, axis::forward}, 6.9F));
  EXPECT_FALSE(physics().raycast({{}, {}}, 50));

  EXPECT_EQ(nameAhead({0, 0, 9}), "Sphere") << "a ray ignores what it starts inside";
  EXPECT_EQ(nameAhead({0, 0, 21}), "Capsule");
  EXPECT_EQ(nameAhead({0, 0, 30}), "nothing");
}

TEST_F(PhysicsTest, RaysSeeChangesAtOnce) {
  Object& holder = createObject("Holder");
  Object& wall = holder.child("Wall", {0, 0, 10});
  wall.add<BoxCollider>(Box{}).trigger = true;
  EXPECT_EQ(nameAhead({}), "Wall");
  holder.setPosition({0, 0, 5000});
  EXPECT_EQ(nameAhead({}), "nothing");
  EXPECT_EQ(nameAhead({0, 0, 5000}), "Wall");
  // The holder moves while it is inactive. The last ray from the origin finds the wall at z 10
  // again, so that move must not get lost.
  holder.setActive(false).setPosition({});
  EXPECT_EQ(nameAhead({}), "nothing");
  holder.setActive(true);
  wall.setLayer(ignoreRaysLayer);
  EXPECT_EQ(nameAhead({}), "nothing");
  EXPECT_EQ(nameAhead({}, allLayers), "Wall");
  wall.get<Collider>()->setEnabled(false);
  EXPECT_THAT(physics().overlapping(wall.get<Collider>()->bounds(), allLayers), IsEmpty());
}

TEST_F(PhysicsTest, GroundRaysAreExactFarDownTheStreet) {
  constexpr float far = 100000;
  for (const float z : {far, far + 120}) {
    place<BoxCollider>("Street", {0, 0, z}, Box{.size = {10, 1, 120}, .center = {0, -0.5F, 60}});
  }
  Random random(1);
  for (int i = 0; i < 2000; ++i) {
    // The first ray falls exactly on the seam between the two boxes, where neither may let it
    // through. The rest are random, but the fixed seed repeats them.
    const Vec3 from(random.range(-4.0F, 4.0F), 0.9F, far + (i == 0 ? 120 : random.range(0.0F, 240.0F)));
    const auto hit = physics().raycast({from, axis::down}, 1);
    ASSERT_TRUE(hit) << from.z;
    ASSERT_NEAR(hit->point.y, 0, 1e-6);
  }
}

TEST_F(PhysicsTest, TriggersTellBothSidesOncePerEntryOverTheWholeMove) {
  Object& runner = place<CharacterController>("Runner", {}, Capsule{});
  Listener& runnerHears = runner.add<Listener>();
  Listener& passed = gate("Passed", 2);
  Listener& entered = gate("Entered", 6);
  Listener& skipped = gate("Skipped", 20);
  // A disabled listener still hears its triggers, as the expectations for this gate show.
  passed.setEnabled(false);

  // One move covers the whole way from 0 to 6. It crosses the gate at 2 completely, which gives an
  // enter and an exit, and stops inside the gate at 6. The runner hears both entries before the
  // exit.
  runner.get<CharacterController>()->move({0, 0, 6});
  seconds(0.1);
  EXPECT_THAT(passed.heard, ElementsAre("enter Runner", "exit Runner"));
  EXPECT_THAT(entered.heard, ElementsAre("enter Runner"));
  EXPECT_THAT(runnerHears.heard, ElementsAre("enter Passed", "enter Entered", "exit Passed"));

  runner.setPosition({0, 0, 40});
  seconds(0.1);
  EXPECT_THAT(entered.heard, ElementsAre("enter Runner", "exit Runner"));
  EXPECT_THAT(skipped.heard, IsEmpty()) << "a teleport crosses nothing";
}

TEST_F(PhysicsTest, ATriggerThatSwitchesItselfOffCanBeEnteredAgain) {
  Listener& runnerHears = place<CharacterController>("Runner", {}, Capsule{}).add<Listener>();
  Listener& coin = gate("Coin", 0);
  coin.vanishes = true;
  seconds(0.1);
  coin.object().setActive(true);
  seconds(0.1);
  // Switching off sends no exit to either side, but it does end the contact, so the second
  // activation counts as a new entry.
  EXPECT_THAT(coin.heard, ElementsAre("enter Runner", "enter Runner"));
  EXPECT_THAT(runnerHears.heard, ElementsAre("enter Coin", "enter Coin"));
}

TEST_F(PhysicsTest, ABodyMovesByItsVelocityAloneAndHearsWhatItsCollidersEnter) {
  Object& cart = createObject("Cart");
  cart.child("Bumper").add<SphereCollider>(Sphere{.radius = 0.2F});
  cart.add<Body>().velocity = {0, 0, 80};
  Listener& cartHears = cart.add<Listener>();
  Listener& line = gate("Line", 4);
  place<BoxCollider>("Wall", {0, 0, 8}, Box{});
  seconds(0.5);
  // A velocity of 80 makes 1.6 per fixed step, and the solid wall at z 8 takes nothing off it. The
  // bumper goes from 3.2 to 4.8 in one step and touches the gate at 4 at neither end, so the way
  // between has to be searched too.
  EXPECT_NEAR(cart.position().z, 1.6 * static_cast<double>(gameTime().step()), 1e-3);
  EXPECT_THAT(line.heard, ElementsAre("enter Bumper", "exit Bumper"));
  EXPECT_THAT(cartHears.heard, ElementsAre("enter Line", "exit Line"));
}

TEST_F(PhysicsTest, FlatCollidersAnswerPointsAndRays) {
  Object& disc = createObject("Disc").setPosition({3, 0, 1}).setLocalScale(2);
  disc.add<CircleCollider2D>();
  Object& panel = createObject("Panel").setPosition({4, 0, 2});
  panel.add<BoxCollider2D>().size = {2, 6};
  // Both shapes hold this point, and the disc at z 1 is preferred to the panel at z 2. The point
  // (2.1, 0.9) lies within the disc's bounds but 1.27 from its centre, outside the radius of 1.
  EXPECT_EQ(overlapPoint2D({3.5F, 0}), disc.get<Collider2D>());
  EXPECT_EQ(overlapPoint2D({3.5F, 2}), panel.get<Collider2D>());
  EXPECT_FALSE(overlapPoint2D({2.1F, 0.9F}));
  EXPECT_EQ(disc.get<Collider2D>()->bounds().size(), Vec3(2, 2, 0));

  const auto hits = raycastAll2D({2.5F, 0}, {2, 0}, 10);
  ASSERT_EQ(hits.size(), 2U);
  // Unlike the rays in space, a flat ray does report the shape it starts inside, at distance 0 and
  // with a normal against the ray.
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].normal, Vec2(-1, 0));
  EXPECT_NEAR(hits[1].point.x, 3, 1e-5);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-5);
  EXPECT_NEAR(raycastAll2D({0, 0}, {1, 0}, 2.5F).at(0).distance, 2, 1e-5);
}

}  // namespace
}  // namespace trevant
