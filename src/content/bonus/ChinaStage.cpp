/*
 * Turns short text courses into the layouts of the China bonus stage. Each course is a list of
 * hops, cut into modules of three; when a module's template is run, every hop gets its roofs,
 * launchers, coins, items and, in the tutorial, a lesson trigger. Positions inside a hop are
 * relative to its start, and the modules refer back to the static course table instead of copying
 * it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "content/bonus/Layouts.h"
#include "content/bonus/StageScenery.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/bonus/BonusTriggers.h"
#include "game/run/bonus/StageControls.h"
#include "game/run/pickups/CoinSpawner.h"
#include "game/run/track/StreetController.h"

namespace trevant::bonus {
namespace {

using streets::Span;
using enum eTutorialBonusState;

/// A leap carries 31.6 units at the base speed, to the middle of the next roof: it still lands at three quarters or
/// at four thirds of that speed.
constexpr float hopLength = 40;
// Leaves a roof from 18 to 40. A leap of 31.6 from the launcher at 38 comes down 29.6 into the
// next hop, close to the roof's middle at 29.
constexpr float leapGap = 18;
constexpr float jumpGap = 5;
// A negative gap starts the roof 5 units before its hop, so that it overlaps what lies in front.
constexpr float noGap = -5;
constexpr float launcherZ = 38;
constexpr float itemZ = 32;
// A module is 120 units long. The number of hops in a course must be a multiple of this: the
// tutorial's 21 give 7 modules, the others' 15 give 5.
constexpr std::size_t hopsPerModule = 3;

/// A gap and the roofs after it, a character for each lane:
///
///     .  no roof      _  roof      ^  roof with a launcher      b  that, and a free hoverboard      C  the chest
struct Hop {
  std::string_view lanes;
  float gap = leapGap;
  /// What the tutorial asks for on the way.
  std::optional<eTutorialBonusState> lesson;
};

// The id also names the layout and, with a number after it, its modules.
struct Course {
  std::string_view id;
  std::vector<Hop> hops;
};

// The first two hops need no input, and the last is always at the same place: under the tutorial's camera.
const std::vector<Course>& courses() {
  // clang-format off
  static const std::vector<Course> all{
      {"chinaTutorial", {{"^^^", noGap}, {"___", leapGap, jump}, {"^__", jumpGap, turnLeft},
                         {"_^.", leapGap, turnRight}, {"^^^", leapGap, finish}, {"^^^"},
                         {".^^"}, {"_^_"}, {"^^."},   {"^_."}, {"b^."}, {"^^^"},   {"._^"}, {".^^"}, {".^."},
                         {"^^_"}, {"^.."}, {"^^."},   {"_^_"}, {".^."}, {"_C_"}}},
      {"chinaLanterns", {{"^^^", noGap}, {"^^^"}, {"_^_"},   {"^_."}, {"^.."}, {"_^."},   {"..^"}, {".b_"}, {"^.^"},
                         {".^."}, {"..^"}, {"^_."},   {".^."}, {"^.^"}, {"_C_"}}},
      {"chinaZigzag",   {{"^^^", noGap}, {"^^^"}, {"._^"},   {".^."}, {"^.."}, {".^."},   {"..^"}, {"^.."}, {"..b"},
                         {".^."}, {"^.."}, {"..^"},   {"_^_"}, {"^.."}, {"_C."}}},
      {"chinaRidges",   {{"^^^", noGap}, {"^^^"}, {"___"},   {"_^_", jumpGap}, {"^.^"}, {".^."},   {"__."},
                         {"^_.", jumpGap}, {"..^"},   {"b.^"}, {".__"}, {".^_", jumpGap},   {"^.."}, {".^."}, {"._C"}}}};
  // clang-format on
  return all;
}

// Lanes 0, 1 and 2 lie one lane width to the left, in the middle and one to the right.
float laneX(std::size_t lane) { return (static_cast<float>(lane) - 1) * Common::cLaneWidth; }

// Neighbouring lanes with a roof are joined into one house and one collider, so there is no seam
// to cross: "_^." makes one roof two lanes wide, "^.^" makes two separate ones.
void addRoofs(Object& hop, const Hop& plan) {
  const Span z{plan.gap, hopLength};
  for (std::size_t first = plan.lanes.find_first_not_of('.'); first != std::string_view::npos;) {
    // When no gap follows, find returns npos, and the minimum brings that back to the number of
    // lanes.
    const std::size_t end = std::min(plan.lanes.find('.', first), plan.lanes.size());
    const Span x{laneX(first) - Common::cLaneWidth / 2, laneX(end) - Common::cLaneWidth / 2};
    addWalkwayHouse(hop, x, z);
    // Centred at half the walkway's height, so the collider reaches from 0 up to the level the
    // player runs on.
    Object& roof = hop.child("Roof", {x.middle(), walkwayLevel / 2, z.middle()});
    roof.setTag(tags::Street).setLayer(layers::Ground).add<BoxCollider>(Box{{x.length(), walkwayLevel, z.length()}});
    first = plan.lanes.find_first_not_of('.', end);
  }
}

// The spawner stands 2 units before the first coin and is given one less than the count: 7 coins
// set MaxCoins to 6, and a single coin sets it to 0.
void addCoins(Object& hop, Vec3 first, int count) {
  constexpr Vec3 lead{0, 0, 2};
  hop.child("Coins", first - lead).setTag(tags::coinsSpawner).add<CoinSpawner>().MaxCoins = count - 1;
}

/// Coins along the falling half of a leap show the lane to land in.
void addGuidingCoins(Object& hop, float x) {
  constexpr float apexZ = 12;
  constexpr float apexHeight = 15;
  constexpr float curvature = 0.055F;
  // Nine single coins on a parabola, each with its own spawner: 15 above the roofs at z 12, and
  // down to 9.5 above them at z 22.
  for (float z = 6; z <= 22; z += 2) {
    addCoins(hop, {x, walkwayLevel + apexHeight - curvature * (z - apexZ) * (z - apexZ), z}, 1);
  }
}

// The jump lesson triggers at 38.5, just before the roof ends at 40. The others trigger at 22,
// soon after a roof with a full gap begins, which leaves room to change lanes. The finish neither
// stops time nor hides the interface.
void addLesson(Object& hop, eTutorialBonusState lesson) {
  constexpr float takeOffZ = 38.5F;
  constexpr float approachZ = 22;
  auto& trigger = addCheckpoint(hop, "Lesson", lesson == jump ? takeOffZ : approachZ).add<TutorialTriggerBonus>();
  trigger._state = lesson;
  trigger.stopTimeEnter = trigger.disableGui = lesson != finish;
}

void buildHop(Object& hop, const Hop& plan) {
  addRoofs(hop, plan);
  for (std::size_t lane = 0; lane < plan.lanes.size(); ++lane) {
    const char sign = plan.lanes[lane];
    const Vec3 item{laneX(lane), walkwayLevel, itemZ};
    if (sign == '^' || sign == 'b') addLauncher(hop, {item.x, walkwayLevel, launcherZ});
    // After a small gap or none the player arrives running, so a row of seven coins on the roof
    // leads to the launcher.
    if (sign == '^' && plan.gap < leapGap) addCoins(hop, {item.x, walkwayLevel, 22}, 7);
    if (sign == 'b') addItem(hop, eTypeSurpriseBonus::bonusBoard, item);
    if (sign == 'C') addItem(hop, eTypeSurpriseBonus::bonusSurpriseBox, item);
  }
  // Picks the lane for the guiding coins: the middle when all three have launchers, otherwise the
  // leftmost with a launcher, board or chest. npos is the largest value, so the minimum ignores a
  // search that found nothing; "b^." gives 0, and "___" gives npos and no coins.
  const std::size_t best = plan.lanes == "^^^" ? 1 : std::min(plan.lanes.find_first_of("bC"), plan.lanes.find('^'));
  if (plan.gap == leapGap && best != std::string_view::npos) addGuidingCoins(hop, laneX(best));
  if (plan.lesson) addLesson(hop, *plan.lesson);
}

// The template keeps only a span, so the hops must outlive it. They do because the course table is
// static; a temporary list passed here would leave the span dangling.
Template moduleOf(std::string name, std::span<const Hop> hops) {
  return {std::move(name), [hops](Object& module) {
            for (std::size_t i = 0; i < hops.size(); ++i) buildHop(module.child("Hop", {0, 0, hopLength * i}), hops[i]);
          }};
}

Template street(eStreetType type, int variant) {
  return {fmt::format("{}{}", toString(type), variant + 1), [=](Object& root) {
            auto& controller = root.add<StreetController>();
            controller.StreetType = type;
            controller.DontSpawnObjects = true;
            dressRoofs(root, variant);
            // The first and last street get a second set of scenery, shifted by the outskirts
            // before the stage and after it.
            if (type == eStreetType::bonusChinaFirst) dressRoofs(root, variant, -outskirts);
            if (type == eStreetType::bonusChinaLast) dressRoofs(root, variant, outskirts);
          }};
}

StageLayout layoutOf(const Course& course) {
  // Whether a layout is a tutorial is read from its hops: one lesson is enough.
  StageLayout layout{
      .id = std::string(course.id),
      .typeBonus = eTypeBonusStage::bonusChina,
      .initModuleStreet = street(eStreetType::bonusChinaFirst, 0),
      .finishModuleStreet = street(eStreetType::bonusChinaLast, 1),
      .randomModuleStreet = {street(eStreetType::bonusChina, 0), street(eStreetType::bonusChina, 1)},
      .objectControlBonus = {"ChinaBonus",
                             [](Object& stage) { stage.setTag(tags::BonusController).add<ChinaBonusControl>(); }},
      .isTutorial = std::ranges::any_of(course.hops, [](const Hop& hop) { return hop.lesson.has_value(); })};
  // subspan must not reach past the end, which is why the hops have to divide evenly into modules.
  // Names count from 1, as in chinaTutorial1 for the first three hops.
  for (std::size_t first = 0; first < course.hops.size(); first += hopsPerModule) {
    layout.modulesObstacles.push_back(moduleOf(fmt::format("{}{}", course.id, first / hopsPerModule + 1),
                                               std::span(course.hops).subspan(first, hopsPerModule)));
  }
  return layout;
}

}  // namespace

std::vector<StageLayout> chinaLayouts() {
  std::vector<StageLayout> layouts;
  for (const Course& course : courses()) layouts.push_back(layoutOf(course));
  return layouts;
}

}  // namespace trevant::bonus
