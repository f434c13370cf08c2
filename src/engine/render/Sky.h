#pragma once

#include "engine/render/Mesh.h"

/// The shapes of the sky, on a sphere of radius 1 around the camera. A vertex's alpha is how much of it is cloud,
/// and its red how sunlit that cloud is.
namespace trevant {

const MeshPtr& skyDome();
const MeshPtr& skyClouds();

}  // namespace trevant
