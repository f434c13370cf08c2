/*
 * Lays out the tutorial street: one fixed pattern of obstacles, and a row of triggers that each
 * carry the state of a lesson. Pattern and triggers are placed separately, so moving an obstacle
 * means moving its lesson by hand.
 */
#include "content/streets/TutorialCourse.h"

#include "content/streets/complexes/Pattern.h"
#include "content/streets/obstacles/Obstacles.h"
#include "game/Layers.h"
#include "game/run/Common.h"
#include "game/run/utilities/TutorialTriggers.h"

namespace trevant::streets {
namespace {

// A crash pushes the runner 30 back, so there is that much free road, and the lesson's trigger, before each obstacle.
constexpr Pattern course{
    ".............h...........d.......oooooooorrr.....bbb......................................",
    "....oooooo...H......oooooDoo.ooll....bbb....ooooooooooo.......oooooooooooooo....oooooo....",
    ".............h...........d...........bbb..................................................",
};

struct Lesson {
  eTutorialState state;
  float z;
};

// Positions are in the street's own z, in the order in which the runner meets them, and have to
// stay within its 360 units.
constexpr auto lessons = std::to_array<Lesson>({
    {eTutorialState::jump, 30},
    {eTutorialState::crouch, 78},
    {eTutorialState::turnleft, 122},
    {eTutorialState::turnright, 170},
    {eTutorialState::dobletap, 220},
    {eTutorialState::ready, 285},
    {eTutorialState::finish, 325},
});

}  // namespace

void addTutorialCourse(Object& street) {
  // As wide as the street, so that a lesson is met in whichever lane the runner is.
  constexpr Vec3 curtain{Common::cStreetWidth, 12, 1};
  layPattern(street.child("Course"), eStreetType::tutorial, course);
  for (const Lesson& lesson : lessons) {
    Object& trigger = street.child("Lesson", {0, 0, lesson.z}).setLayer(layers::Event);
    addStandingBox(trigger, curtain, true);
    trigger.add<TutorialTriggers>()._state = lesson.state;
  }
}

}  // namespace trevant::streets
