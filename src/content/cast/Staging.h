#pragma once

#include "engine/core/Math.h"

/// Where the runner and the gorilla meet, in the space of their roots, and when.
namespace trevant::cast::staging {

/// The menu: both face its camera, the gorilla from inside the wagon.
inline constexpr Vec3 wagon{-2.5F, 0, -14.8F};
inline constexpr float wagonFloor = 0.8F;
inline constexpr Vec3 gorillaInWagon{-2.2F, wagonFloor, -15.1F};
inline constexpr float gorillaYaw = 96;
inline constexpr Vec3 runnerInMenu{1.3F, 0, -14.55F};
inline constexpr float runnerYaw = 122;
/// Seconds from the play button to the gorilla's blow against the gate.
inline constexpr float breakOut = 0.6F;

/// The guard's root may be level with the runner's; any nearer than this, the gorilla would hide the runner.
inline constexpr Vec3 gorillaChasing{0, 0, -5.4F};

/// After a crash the runner sits at its root, and the gorilla leaps over it to face the camera.
inline constexpr Vec3 gorillaCatching{0, 0, 1.6F};
/// Seconds from the catch until the gorilla has landed, and until it has picked the runner up.
inline constexpr float leapSeconds = 0.5F;
inline constexpr float grabSeconds = 0.3F;
inline constexpr float hoistSeconds = 0.35F;
/// It shakes the runner, or beats its chest, in beats of this length for longer than the continue offer lasts.
inline constexpr float beatSeconds = 0.3F;
inline constexpr int gloatRounds = 6;
/// Where the gorilla's hands stop a driving bus.
inline constexpr float busStopZ = 3.1F;

}  // namespace trevant::cast::staging
