#pragma once

#include "engine/scene/Template.h"

namespace trevant::screens {

/// "GuiSettings".
Template settingsScreen();

}  // namespace trevant::screens
