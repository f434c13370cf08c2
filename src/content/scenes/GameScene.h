#pragma once

namespace trevant::scene {

/// Defines the scene "Game", and packages the "PrefabsList" and the "MaterialsController" that it needs.
void defineGameScene();

}  // namespace trevant::scene
