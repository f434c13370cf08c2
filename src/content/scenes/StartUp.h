#pragma once

namespace trevant::scene {

/// The scenes "Launcher" and "Loading", which share one title picture.
void defineStartUpScenes();

}  // namespace trevant::scene
