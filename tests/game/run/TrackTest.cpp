/*
 * Checks how a run is furnished: which streets follow each other, where coins, pick-ups and
 * obstacles lie on them, and what collecting, clearing and collisions do to these. Typically a
 * test starts a bare run, places spawners or obstacles under the obstacles root, lets frames pass
 * so that they take effect, and compares positions and counts.
 */
#include <numeric>

#include "content/streets/obstacles/Obstacles.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Body.h"
#include "game/Tags.h"
#include "game/run/PrefabsList.h"
#include "game/run/pickups/CoinController.h"
#include "game/run/pickups/CoinSpawner.h"
#include "game/run/pickups/PowerUpController.h"
#include "game/run/pickups/PowerUpSpawner.h"
#include "game/run/track/BusController.h"
#include "game/run/track/MovingObstacle.h"
#include "game/run/track/ObjectSpawner.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

using streets::Theme;
using testing::ElementsAre;
using testing::FloatNear;
constexpr float lane = Common::cLaneWidth;

class TrackTest : public RunTest {
 protected:
  static CoinSpawner& coinRow(Vec3 at, int maxCoins) {
    // The coins are laid only once a frame has run, so a caller can still set further fields on
    // the returned row, such as AllLanes.
    auto& row = obstacles().child("Row", at).add<CoinSpawner>();
    row.MaxCoins = maxCoins;
    return row;
  }

  /// The coins on the street, from near to far.
  static std::vector<Vec3> coins() {
    std::vector<Vec3> places;
    for (const auto& coin : findAllOfType<CoinController>()) places.push_back(coin->object().position());
    // Sorting lets a test pick coins by their index along the street; coins with equal z keep the
    // order in which they were found.
    std::ranges::stable_sort(places, {}, [](Vec3 place) { return place.z; });
    return places;
  }

  static std::vector<Handle<Object>> pickUps() { return game().getPowerUpsRoot()->children(); }
};

TEST(StreetCycleTest, TheFamiliesHaveTheirLengths) {
  const auto lengths = [](int selector) {
    std::vector<int> streets;
    for (const cycles::Cycle& cycle : cycles::family(selector)) {
      streets.push_back(std::transform_reduce(cycle.begin(), cycle.end(), 0, std::plus(),
                                              [](const StreetCycle& entry) { return entry.Cantidad; }));
    }
    return streets;
  };
  EXPECT_THAT(lengths(0), ElementsAre(33, 42, 40, 43));
  EXPECT_THAT(lengths(1), ElementsAre(61));
  EXPECT_THAT(lengths(-1), ElementsAre(68, 66, 88, 68));
}

TEST_F(TrackTest, EveryStreetOfTheCyclesHasATemplateAndAMissingOneIsNamed) {
  openMenu();
  PrefabsList& prefabs = *game().getPrefabsList();
  for (const int selector : {0, 1, 2}) {
    for (const cycles::Cycle& cycle : cycles::family(selector)) {
      for (const StreetCycle& entry : cycle) EXPECT_TRUE(prefabs.getStreet(entry.Street)) << toString(entry.Street);
    }
  }
  // The lookup in the emptied list logs the missing type's name, so errors have to be announced
  // before it.
  expectErrors();
  prefabs.clearStreets();
  EXPECT_FALSE(prefabs.getStreet(eStreetType::beachLast));
  EXPECT_EQ(appLog().count("beachLast"), 1);
}

TEST_F(TrackTest, StreetsFollowTheCycleStartOverAndAreRemovedBehind) {
  prefs().setInt("BestScore", 1);
  startBareRun();
  EXPECT_EQ(prefs().getInt(Common::keyCycleFamily), 2) << "the introductory cycle is played once";
  // The first street stands alone, then an entry with a Cantidad of 3 adds three streets in a row.
  // At the end expected[1] follows again, because the cycle starts over without cityFirst.
  std::vector expected{eStreetType::cityFirst};
  for (const StreetCycle& entry : cycles::CicloInitChina())
    expected.insert(expected.end(), entry.Cantidad, entry.Street);
  expected.push_back(expected[1]);

  const ObjectSpawner& generator = *game().objectSpawner;
  while (generator.placedStreets().size() < expected.size()) {
    // One step past the generator makes it lay the next street.
    game().getPlayer()->setPosition(generator.object().position() + axis::forward);
    frames(2);
    ASSERT_LE(generator.getStreetsRoot()->childCount(), 3U);
  }
  EXPECT_EQ(generator.placedStreets(), expected);
}

TEST_F(TrackTest, TheLayoutTestRepeatsTheScenesStreetsFromTheSecond) {
  using enum eStreetType;
  openMenu();
  useBareStreets();
  // Forest lies at 2000, beach at 1000 and tunnel at 0, so from near to far they read tunnel,
  // beach, forest. Repeating from the second adds beach and forest.
  float z = 3000;
  for (const eStreetType type : {forest, beach, tunnel}) {
    z -= 1000;
    instantiate(game().getPrefabsList()->getStreet(type), {.position = Vec3(0, 0, z)}).setTag(tags::Street);
  }
  ObjectSpawner& generator = *game().objectSpawner;
  generator._debug = true;
  startRun();
  for (int street = 0; street < 3; ++street) {
    game().getPlayer()->setPosition(generator.object().position() + axis::forward);
    frames(2);
  }
  EXPECT_THAT(generator.placedStreets(), ElementsAre(tunnel, beach, forest, beach, forest));
}

TEST_F(TrackTest, CoinRowsLieInLanesAndAreCollectedOrLeftBehind) {
  startBareRun();
  // A row lays one coin more than MaxCoins, so 5, 2 and 4 give 6 + 3 + 5 = 14. An x of 1.5 is
  // moved to lane 0 and -1.6 to -lane, where coin 6 is the first of the second row.
  coinRow({1.5F, 2, 20}, 5);
  coinRow({-1.6F, 0, 40}, 2);
  coinRow({lane, 0, 60}, 4)._direccion = CoinSpawner::eDirection::left;
  frames(1);
  const auto laid = coins();
  ASSERT_EQ(laid.size(), 14U);
  EXPECT_LT(glm::distance(laid[0], Vec3(0, 0, 22.25F)), 0.01F);
  EXPECT_FLOAT_EQ(laid[6].x, -lane);
  EXPECT_NEAR(laid.back().x, 0, 0.001F);
  // The middle lane yields the 6 coins of the first row. The 3 of the second are passed and
  // removed, and the 5 of the last are still ahead.
  runTo(58);
  EXPECT_EQ(game().getCoinsCount(), 6);
  EXPECT_EQ(coins().size(), 5U);
}

TEST_F(TrackTest, AMagnetCollectsAllLanes) {
  startBareRun();
  take(ePowerUpType::magnet);
  // MaxCoins of 4 gives 5 coins in a lane, and three lanes make the 15 collected.
  coinRow({0, 0, 30}, 4).AllLanes = true;
  runTo(60);
  EXPECT_EQ(game().getCoinsCount(), 15);
}

TEST_F(TrackTest, AJetpackTrailChangesLaneEveryEightCoinsAndGoesWithItsRun) {
  startBareRun();
  take(ePowerUpType::jetpack);
  frames(50);
  const auto trail = coins();
  // Coins 0 to 7 share a lane, coin 8 lies halfway across, and coins 9 and 15 are both in the next
  // lane.
  ASSERT_EQ(trail.size(), 37U);
  EXPECT_EQ(trail[7].x, trail[0].x);
  EXPECT_FLOAT_EQ(std::abs(trail[9].x - trail[7].x), lane);
  EXPECT_FLOAT_EQ(trail[8].x, (trail[7].x + trail[9].x) / 2);
  EXPECT_EQ(trail[15].x, trail[9].x);

  startRun();
  EXPECT_THAT(coins(), testing::IsEmpty());
  game().UpgradedMaxJetPackJumpTimer = 0;
  take(ePowerUpType::jetpack);
  frames(10);
  EXPECT_THAT(coins(), testing::IsEmpty()) << "a trail of no coins ends";
}

TEST_F(TrackTest, APogoLeapFollowsItsTrailToAMultiplier) {
  startBareRun();
  take(ePowerUpType::pogo);
  frames(16);
  ASSERT_EQ(pickUps().size(), 1U);
  EXPECT_EQ(pickUps()[0]->get<PowerUpController>()->PowerUpType, ePowerUpType::scoremultiplier);
  runTo(40);
  EXPECT_GE(game().getCoinsCount(), 13);
}

TEST_F(TrackTest, ARunHasOneSurpriseBoxAtMost) {
  startBareRun();
  const auto spawnBox = [this](Vec3 at) {
    Object& object = obstacles().child("Spawner", at);
    auto& spawner = object.add<PowerUpSpawner>();
    spawner.SurpriseBox = true;
    // The spawner's own object is its only spawn point, so the box's place follows from the
    // argument: {1.5, 5, 20} becomes {0, 0, 20}.
    spawner._spawnPoints = {object};
    frames(2);
  };
  spawnBox({1.5F, 5, 20});
  spawnBox({0, 0, 30});
  ASSERT_EQ(pickUps().size(), 1U);
  EXPECT_LT(glm::distance(pickUps()[0]->position(), Vec3(0, 0, 20)), 0.01F);
  runTo(25);
  EXPECT_TRUE(game().SurpriseCollected);
  spawnBox({0, 0, 50});
  EXPECT_THAT(pickUps(), testing::IsEmpty());
}

TEST_F(TrackTest, AClearingTakesWhatIsNearAndEveryDrivingBus) {
  startBareRun();
  const float z = position().z;
  // One set lies just inside the radius of 20 and one just outside. Pick-ups stand 20 farther, at
  // 39 and 41, and the nearer one goes too, so they are cleared over a longer stretch.
  for (const float ahead : {19.0F, 21.0F}) {
    streets::addHurdle(obstacles(), Theme::town, {-lane, 0, z + ahead});
    streets::addParked(obstacles(), Theme::town, {lane, 0, z + ahead}, 0);
    instantiate(game().getPrefabsList()->getPowerUp(ePowerUpType::shoes),
                {game().getPowerUpsRoot(), Vec3(lane, 0, z + ahead + 20)});
  }
  // Far outside the radius, yet it has to go as well: the only bus left afterwards is the parked
  // one at 21.
  streets::addOncoming(obstacles(), Theme::town, {0, 0, 300}, streets::busLength, 20);
  game().destroyObjects(20);
  frames(1);
  const auto distances = [z](const std::vector<Handle<Object>>& objects) {
    std::vector<float> ahead;
    for (const auto& object : objects) ahead.push_back(object->position().z - z);
    return ahead;
  };
  EXPECT_THAT(distances(findAllByTag(tags::Obstacle)), ElementsAre(FloatNear(21, 0.01F)));
  EXPECT_THAT(distances(findAllByTag(tags::Bus)), ElementsAre(FloatNear(21, 0.01F)));
  EXPECT_THAT(distances(pickUps()), ElementsAre(FloatNear(41, 0.01F)));
}

TEST_F(TrackTest, ADrivingBusThatHitsTheCharacterEndsTheRunAndStops) {
  startBareRun();
  streets::addOncoming(obstacles(), Theme::town, {0, 0, 80}, streets::busLength, 20);
  const Handle<BusController> bus = findOfType<BusController>();
  awaitState(eGameState::lose);
  EXPECT_NEAR(position().z, 60, 3);
  EXPECT_TRUE(bus->Collided());
  play("until GuiContinue\nwait 2");
  // The bus's near end lies half its length before its position. Had the bus driven on during the
  // wait, that end would no longer be ahead of the character.
  EXPECT_GT(bus->object().position().z - streets::busLength / 2, position().z + 0.5F);
}

TEST_F(TrackTest, ADrivingBusKeepsTheRunsSpeedOfItsStartAndSlowsWithTheCountdown) {
  startBareRun();
  const auto oncoming = [](float z) {
    streets::addOncoming(obstacles(), Theme::town, {0, 0, z + 30}, streets::busLength, 20);
    return findAllOfType<BusController>().back();
  };
  const Handle<BusController> near = oncoming(position().z);
  const float set = near->Velocity;
  gameTime().scale = Common::cCountDownTimeScale;
  frames(10);
  // An oncoming bus drives towards lower z, hence the minus sign. Velocity was read at full time
  // scale, and the body's speed shrinks with the scale.
  EXPECT_NEAR(near->object().get<Body>()->velocity.z, -set * Common::cCountDownTimeScale, 0.05F);
  gameTime().scale = Common::cTimeScale;

  for (const auto [z, factor] : {std::pair(8000.0F, 2.0F), {40000.0F, 40.0F / 15}}) {
    game().getPlayer()->setPosition({0, 0, z});
    // The run's speed must adapt to the new place before the bus is created, since a bus keeps the
    // speed of its start.
    frames(2);
    const Handle<BusController> bus = oncoming(z);
    frames(1);
    EXPECT_NEAR(bus->Velocity, set * factor, 0.01F) << z;
  }
}

TEST_F(TrackTest, AMovingObstacleSetsOffOneClipsRunBeforeItsOffset) {
  startBareRun();
  streets::addTaxi(obstacles(), {0, 0, 100}, true);
  const Handle<MovingObstacle> taxi = findOfType<MovingObstacle>();
  ASSERT_TRUE(runUntil([&] { return taxi->hasMoved(); }));
  // With a clip of 2 seconds, a speed of 15 and an offset of 3, the taxi would set off 33 ahead.
  // The tolerance covers the distance run between two frames.
  EXPECT_NEAR(taxi->DistanceToPlayer(), taxi->GetAnimationLength() * player().forwardSpeed() + taxi->zOffset, 1);
}

}  // namespace
}  // namespace trevant
