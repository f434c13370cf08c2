#pragma once

#include "engine/Application.h"
#include "platform/Settings.h"

namespace trevant::desktop {

/// Gives the application the settings and a stand-in for each of the phone's services. Only an application with
/// a window reaches the desktop's browser and clipboard. Throws `StartError`.
void installPlatform(Application& application, const ApplicationOptions& options, const Settings& chosen);

}  // namespace trevant::desktop
