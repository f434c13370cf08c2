#pragma once

#include "engine/render/Mesh.h"

/// The shapes of the sky, on a sphere of radius 1 around the camera. A vertex's alpha is how much of it is cloud,
/// its red how sunlit that cloud is, and its green how much of it is a hill on the horizon.
namespace trevant {

const MeshPtr& skyDome();
/// The clouds, and the hills in front of them.
const MeshPtr& skyClouds();

}  // namespace trevant
