/*
 * Builds the lists of templates for streets and obstacle complexes. Each template pairs a name
 * with a function that fills an empty root object: a street gets its controller, floor and
 * scenery, a complex its controller and obstacles.
 */
#include "content/streets/Streets.h"

#include <fmt/core.h>

#include "content/streets/StreetFloor.h"
#include "content/streets/TutorialCourse.h"
#include "content/streets/complexes/Complexes.h"
#include "content/streets/scenery/Scenery.h"
#include "game/run/track/StreetController.h"

namespace trevant::streets {
namespace {

Template street(eStreetType type, int variant) {
  return {fmt::format("{}{}", toString(type), variant + 1), [=](Object& root) {
            const FloorPlan plan = floorPlan(type);
            auto& controller = root.add<StreetController>();
            controller.StreetType = type;
            // The end of the ground, not its length: the first street's lead-in lies before 0 and
            // does not count, while the tutorial gives 360.
            controller.streetLength = plan.ground.to;
            addFloor(root, plan);
            dress(root, type, variant);
            if (type == eStreetType::tutorial) addTutorialCourse(root);
          }};
}

Template complex(const Complex& description) {
  // Keeps only a reference to the description, which therefore has to outlive the template.
  return {std::string(description.name), [&description](Object& root) {
            root.add<ObstacleController>().StreetType = description.type;
            layPattern(root, description.type, description.pattern);
          }};
}

}  // namespace

std::vector<Template> streetTemplates() {
  std::vector<Template> templates;
  // The types after these are the modules of the bonus stages.
  for (int number = 0; number <= static_cast<int>(eStreetType::downtownPark); ++number) {
    // Relies on the street types being numbered from 0 without gaps, up to and including
    // `downtownPark`.
    const auto type = static_cast<eStreetType>(number);
    for (int variant = 0; variant < sceneryVariants(type); ++variant) templates.push_back(street(type, variant));
  }
  return templates;
}

std::vector<Template> complexTemplates() {
  std::vector<Template> templates;
  for (const auto& group : {cityComplexes(), countryComplexes(), transitComplexes(), quarterComplexes()}) {
    for (const Complex& description : group) templates.push_back(complex(description));
  }
  return templates;
}

}  // namespace trevant::streets
