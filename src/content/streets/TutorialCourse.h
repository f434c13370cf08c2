#pragma once

#include "engine/scene/Object.h"

namespace trevant::streets {

/// Gives the tutorial street its obstacles, and before each the trigger that shows the gesture for it.
void addTutorialCourse(Object& street);

}  // namespace trevant::streets
