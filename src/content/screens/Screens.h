#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace trevant::screens {

/// The screens of the template registry: all but those of the scene "GUI".
std::vector<Template> registryScreens();

/// The orthographic "Gui Camera" that the scenes with screens hold.
Template guiCamera();

}  // namespace trevant::screens
