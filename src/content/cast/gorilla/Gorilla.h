/*
 * Declares the gorilla's joint layout, its shared mesh and its set of animation clips. The mesh
 * and the clips are both built on the one rig, so moving a joint here changes both.
 */
#pragma once

#include "content/cast/rig/Rig.h"
#include "engine/render/Mesh.h"
#include "game/run/chase/GuardController.h"

namespace trevant::cast::gorilla {

// Arm and leg joints are given for one side only, at positive x.
inline constexpr Rig rig{.hips = {0, 0.95F, 0},
                         .chest = {0, 1.25F, 0},
                         .neck = {0, 2.1F, 0.2F},
                         .eyes = {0, 2.47F, 0.6F},
                         .mouth = {0, 2.15F, 0.6F},
                         .mouthPitch = 0,
                         .hair = {0, 2.8F, 0.2F},
                         .cape = {0, 2.1F, -0.4F},
                         .tail = {0, 0.9F, -0.4F},
                         .shoulder = {0.8F, 1.9F, 0},
                         .elbow = {0.8F, 1.28F, 0},
                         .hip = {0.34F, 0.84F, 0},
                         .knee = {0.34F, 0.5F, 0},
                         .ankle = {0.34F, 0.16F, 0}};

MeshPtr mesh();

// The catch outside GuardAnimations is kept beside it, so code that registers clips has to add
// both.
struct Clips {
  GuardController::GuardAnimations named;
  /// The catch that hoists the runner.
  GuardController::GuardAnimations::Clip secondCatch;
};
const Clips& clips();

}  // namespace trevant::cast::gorilla
