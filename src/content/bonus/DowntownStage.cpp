/*
 * Turns three drawn obstacle courses into the layouts of the downtown bonus stage.
 * downtownLayouts() passes each course to layoutOf(), which joins its obstacle modules with a
 * start street, a finish street, two random streets and a control object. Streets carry the floor
 * and the scenery; modules carry the obstacles and, at the end of a course, the chest and the
 * trigger behind it. Modules and streets are templates whose lambdas hold the building steps, and
 * the module lambdas keep referring to the courses, which therefore have to stay in static
 * storage.
 */
#include <fmt/core.h>

#include "content/bonus/Layouts.h"
#include "content/bonus/StageScenery.h"
#include "content/streets/StreetFloor.h"
#include "content/streets/complexes/Pattern.h"
#include "game/Tags.h"
#include "game/run/bonus/BonusTriggers.h"
#include "game/run/bonus/StageControls.h"
#include "game/run/track/StreetController.h"

namespace trevant::bonus {
namespace {

using enum eStreetType;
using streets::Pattern;

// Like skipZ, this is a z within the last module, not a distance from the start of the stage.
constexpr float chestZ = 92;
/// Far enough behind the chest that a won stage is over before the character gets there.
constexpr float skipZ = 106;
// Applies to the start street alone, whose ground then begins at z = -5.
constexpr float floorLeadIn = 5;

/// The stage runs at the base speed, so its obstacles stand closer than a street's. Every module but the last has a
/// gap at cells 22 and 23.
struct Course {
  // Also the stem of the module names: "downtownSlalom" gives "downtownSlalom1" to
  // "downtownSlalom4".
  std::string_view id;
  // The order matters, because moduleOf() makes the last entry the finish. That entry is laid for
  // another street type, so it must stay free of the gap that the others have.
  std::array<Pattern, 4> modules;
  /// -1 to 1.
  int chestLane;
};

// clang-format off
constexpr std::array courses{
    Course{"downtownRushHour",
           {{{"....ooooooooooooo.....__....x.",
              "..ooooooooooooooooo...^^..ooo.",
              "....ooooooooooooo.....__....x."},
             {"..h.....----<<<..oo...==..d...",
              "..H..oooool.....x.....__..D...",
              "..h...bbb...ooooo.d...^^..x..."},
             {"..x....d.....////BBB..__......",
              "..oor..x....----<<<...__..h...",
              ".....ooDoo...h...oo...^^..x..."},
             {"...bbb...h....x...............",
              "..oooooo.H.ooooooooooo........",
              "...----<<<....x..............."}}},
           0},
    Course{"downtownSlalom",
           {{{"..........ooooo.......__...ooo",
              "..oooooool.....ooooo..^^...x..",
              "......................__...x.."},
             {"or..x....x...ooDo.....__...x..",
              "....oor..x.....x......==oooooo",
              "....x...ooool..x......__...x.."},
             {"...d...bbb......H.oo..^^....d.",
              "..oDo..bbb..x...h.....__....x.",
              "...d..ooooool...x.....__..ooDo"},
             {"....x....ooHoo..oooooo........",
              "....h......x....x.............",
              "..ooHool...x....d............."}}},
           -1},
    Course{"downtownRooftops",
           {{{"......................__......",
              "..oooooooooooor.......__..oooo",
              "...............ooooo..^^......"},
             {"......bbbbbb...d......__..x...",
              "..////BBBBBBBBB..oo...^^..H...",
              "......----<<<....x....__..x..."},
             {".////BBBjBBB.....d....==..oooo",
              "...h.....----<<<.D....__..h...",
              "...bbb...d.......x....^^..x..."},
             {"...----<<<.....d..............",
              "...d....x......x..............",
              "..oDo...H..oooooooooor........"}}},
           1}};
// clang-format on

void addFinish(Object& module, int chestLane) {
  // The lane number becomes an x offset: -1 is one lane width to the negative side, 0 is the
  // middle.
  addItem(module, eTypeSurpriseBonus::bonusSurpriseBoxDowntown, {Common::cLaneWidth * chestLane, 0, chestZ});
  addCheckpoint(module.child("SkipChest"), "Trigger", skipZ).add<SkipChestDowntown>();
}

// The lambda holds the course by reference and the index by value. Pass only elements of
// `courses`; a temporary or a local copy would be gone when the template is used.
Template moduleOf(const Course& course, std::size_t index) {
  return {fmt::format("{}{}", course.id, index + 1), [&course, index](Object& module) {
            const bool last = index + 1 == course.modules.size();
            streets::layPattern(module, last ? bonusDowntownLast : bonusDowntown, course.modules[index]);
            if (last) addFinish(module, course.chestLane);
          }};
}

// Everything is captured by value here, so unlike moduleOf() this has no lifetime to watch.
Template street(eStreetType type, int variant, bool first = false) {
  return {fmt::format("{}{}", toString(type), variant + 1), [=](Object& root) {
            auto& controller = root.add<StreetController>();
            controller.StreetType = type;
            // The obstacles of the stage come from the course's modules, not from the street.
            controller.DontSpawnObjects = true;
            streets::FloorPlan plan = streets::floorPlan(type);
            if (first) plan.ground.from = -floorLeadIn;
            streets::addFloor(root, plan);
            dressSkyway(root, type, variant);
            // Nothing comes before the first street or after the last, so each gets one more
            // length of scenery on its open side. The one behind the start uses the finish type's
            // deck.
            if (first) dressSkyway(root, bonusDowntownLast, variant, -outskirts);
            if (type == bonusDowntownLast) dressSkyway(root, type, variant, outskirts);
          }};
}

StageLayout layoutOf(const Course& course) {
  StageLayout layout{.id = std::string(course.id),
                     .typeBonus = eTypeBonusStage::bonusDowntown,
                     .initModuleStreet = street(bonusDowntown, 0, true),
                     .finishModuleStreet = street(bonusDowntownLast, 1),
                     .randomModuleStreet = {street(bonusDowntown, 0), street(bonusDowntown, 1)},
                     .objectControlBonus = {"DowntownBonus", [](Object& stage) {
                                              stage.setTag(tags::BonusController).add<DowntownBonusControl>();
                                            }}};
  // Appended in course order, which keeps the finish module at the end.
  for (std::size_t index = 0; index < course.modules.size(); ++index) {
    layout.modulesObstacles.push_back(moduleOf(course, index));
  }
  return layout;
}

}  // namespace

std::vector<StageLayout> downtownLayouts() {
  std::vector<StageLayout> layouts;
  layouts.reserve(courses.size());
  // The loop variable has to be a reference: moduleOf() keeps it, and a copy would die with each
  // pass.
  for (const Course& course : courses) layouts.push_back(layoutOf(course));
  return layouts;
}

}  // namespace trevant::bonus
