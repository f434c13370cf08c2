#pragma once

#include "engine/scene/Object.h"

namespace trevant::scene {

/// The scenes "Launcher" and "Loading", which share one title picture.
void buildLauncher(Object& scene);
void buildLoading(Object& scene);

}  // namespace trevant::scene
