#pragma once

#include "engine/render/Mesh.h"

namespace trevant::bonus {

/// Of the round opening of an entrance, which stands on the ground.
inline constexpr float gateRadius = 2.2F;

/// The entrances of the two stages.
MeshPtr moonGateMesh();
MeshPtr neonGateMesh();
/// The drum that launches a pogo leap.
MeshPtr drumMesh();

}  // namespace trevant::bonus
