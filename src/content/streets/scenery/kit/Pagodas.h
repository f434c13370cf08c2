#pragma once

#include "content/streets/scenery/kit/Model.h"

/// The buildings and lanterns of China town.
namespace trevant::streets::scenery {

/// Their fronts are at z 0.
const Models& teaHouses();
/// A row of tiled roofs, for the streets behind.
const Model& tiledRoofs();
const Model& pagoda();
const Model& lanternPost();
/// These three span the road.
const Model& lanternString();
const Model& grandGate();
const Model& arcadeGate();

/// A tall house of that size around its origin, whose flat ridge is a walkway.
MeshPtr walkwayHouse(Vec3 size);

/// A roof that sags between its ridge and its upturned corners, with ribs of tiles.
void addSweptRoof(MeshBuilder& mesh, Vec2 eaves, Vec2 ridge, float height, Color color, Vec3 foot);
void addLantern(MeshBuilder& mesh, Vec3 hook, float size, Color color = rgb(0xF5402E));

}  // namespace trevant::streets::scenery
