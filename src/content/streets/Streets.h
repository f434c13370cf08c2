#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace trevant::streets {

/// Every street of the run, each with its `StreetController`, colliders and scenery.
std::vector<Template> streetTemplates();
/// Every obstacle complex, each with its `ObstacleController`.
std::vector<Template> complexTemplates();

}  // namespace trevant::streets
