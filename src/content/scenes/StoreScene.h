#pragma once

namespace trevant::scene {

/// Defines the scene "GUI", where the stores are.
void defineStoreScene();

}  // namespace trevant::scene
