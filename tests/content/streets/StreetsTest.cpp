/*
 * Checks that each cycle finds enough street and complex templates, that colliders match the floor
 * plan and that patterns which do not fit are refused. Templates are counted by type or
 * instantiated, and a built street is probed with downward rays whose hits are compared with
 * floorPlan for the same type.
 */
#include "content/streets/Streets.h"

#include <map>

#include "content/streets/FloorPlan.h"
#include "content/streets/complexes/Pattern.h"
#include "content/tuning.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/track/StreetController.h"
#include "game/run/track/StreetCycle.h"
#include "support/EngineTest.h"

namespace trevant::streets {
namespace {

using enum eStreetType;
using StreetsTest = EngineTest;

// Streets carry their type in StreetController and complexes in ObstacleController, hence the
// parameter. A type without a template is missing from the map and reads as 0 through operator[].
template <class Controller>
std::map<eStreetType, int> countByType(const std::vector<Template>& templates) {
  std::map<eStreetType, int> counts;
  for (const Template& each : templates) ++counts[each.inspect<Controller>()->StreetType];
  return counts;
}

TEST_F(StreetsTest, EveryCycleHasItsStreetsAndTypesThatRepeatHaveVariety) {
  auto streets = countByType<StreetController>(streetTemplates());
  auto complexes = countByType<ObstacleController>(complexTemplates());
  EXPECT_GE(complexes[city], 12);
  EXPECT_EQ(streets[cityFirst] + streets[tutorial], 2);
  // These three are measured by the city's count, which replaces any count of their own.
  for (const eStreetType likeTheCity : {forest, beach, beachLast}) complexes[likeTheCity] = complexes[city];
  for (const int family : {0, 1, 2}) {
    for (const cycles::Cycle& cycle : cycles::family(family)) {
      for (const auto& [type, repeats] : cycle) {
        EXPECT_GE(streets[type], repeats > 1 ? 2 : 1) << toString(type);
        EXPECT_GE(complexes[type], repeats > 1 ? 3 : 1) << toString(type);
      }
    }
  }
}

TEST_F(StreetsTest, CollidersFollowTheFloorPlanAndLeaveTheSkyFree) {
  for (const Template& street : streetTemplates()) {
    const FloorPlan plan = floorPlan(street.inspect<StreetController>()->StreetType);
    if (plan.ground.to > streetLength) continue;
    Object& root = instantiate(street);
    root.get<StreetController>()->setEnabled(false);
    // A pit or roof shorter than the step of 0.999 could slip between two rays.
    for (float z = plan.ground.from + 0.01F; z < plan.ground.to; z += 0.999F) {
      // Starts two above jet pack height, so a solid left in the air would be the first hit and
      // fail the checks on hits.at(0).
      const Vec3 flight(Common::cLaneWidth, tuning::character::jetPackHeight + 2, z);
      auto hits = physics().raycastAll({flight, axis::down}, 40, layers::solid);
      if (plan.roof.contains(z)) {
        ASSERT_NEAR(hits.at(0).point.y, plan.roofTop, 1e-3) << street.name() << " " << z;
        // Without the roof the first hit is the street or a pit's trigger, as under open sky.
        hits.erase(hits.begin());
      }
      const bool pit = std::ranges::any_of(plan.pits, [z](const Span& span) { return span.contains(z); });
      ASSERT_EQ(hits.at(0).object().tag(), !pit             ? tags::Street
                                           : plan.fractured ? tags::FracturedTrigger
                                                            : tags::HoleTrigger);
      // Over a pit the first hit is the trigger, so the depth is read from the last hit, the
      // bottom.
      ASSERT_NEAR((pit ? hits.back() : hits.front()).point.y, plan.levelAt(z) - (pit ? pitDepth : 0), 1e-3)
          << street.name() << " " << z;
    }
    // Otherwise its colliders would still be hit when the next street is probed.
    root.setActive(false);
  }
}

TEST_F(StreetsTest, APatternThatDoesNotFitItsStreetIsRefused) {
  constexpr std::string_view empty = "..............................";
  // Each lane is laid beside two empty ones, so it or its street type must cause the refusal. The
  // first has 5 characters instead of 30, and the last is empty but lies on forestFractured.
  const std::vector<std::pair<eStreetType, std::string_view>> misfits{
      {city, "....."},
      {city, "..........bbbb................"},
      {city, "..........///bbb.............."},
      {city, "..........__.................."},
      {city, "..........<<<................."},
      {city, "..........%..................."},
      {forestFractured, empty},
  };
  for (const auto& [type, lane] : misfits) {
    const Template complex("Misfit", [&, type = type, lane = lane](Object& root) {
      layPattern(root, type, {lane, empty, empty});
    });
    // The pattern is laid when the prototype is built, so the exception comes from here and not
    // from the constructor.
    EXPECT_THROW(complex.prototype(), std::logic_error) << lane;
  }
}

}  // namespace
}  // namespace trevant::streets
