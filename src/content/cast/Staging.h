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
/// While it chases, the gorilla is drawn this much smaller and this far behind the runner, so that it fits the strip
/// of street below the runner's feet; it slides back out of the picture as the guard falls behind.
inline constexpr float chaseScale = 0.62F;
inline constexpr float chaseBehind = 4.6F;
inline constexpr float chaseBehindAtEdge = 9.4F;
/// The top of the gorilla's hat above its hair at full size, and how far below the line of sight to the runner's
/// feet it stays.
inline constexpr float gorillaHatAboveHair = 0.35F;
inline constexpr float sightMargin = 0.3F;

/// After a crash the runner sits at its root, and the gorilla leaps in to face the camera. It lands in the space that
/// the runner has just run through, short of whatever it crashed into, with its arms inside the runner's lane.
inline constexpr Vec3 gorillaCatching{-0.3F, 0, -1.1F};
/// The runner scrambles aside from it, still within its lane, and stays in sight.
inline constexpr Vec3 runnerCowering{0.95F, 0, -0.4F};
/// Where the hoisted runner hangs from the gorilla's hand, towards the camera.
inline constexpr Vec3 runnerHanging = gorillaCatching + Vec3(1.5F, 0, -0.8F);
/// Seconds from the catch until the gorilla has landed, and until it has picked the runner up.
inline constexpr float leapSeconds = 0.5F;
inline constexpr float grabSeconds = 0.3F;
inline constexpr float hoistSeconds = 0.35F;
/// It shakes the runner, or beats its chest, in beats of this length for longer than the continue offer lasts.
inline constexpr float beatSeconds = 0.3F;
inline constexpr int gloatRounds = 6;
/// Where the gorilla's hands stop a driving bus.
inline constexpr float busStopZ = 3.1F;
/// To reach a driving bus the gorilla leaps past the runner lying in its way, on the runner's left and level with it.
inline constexpr Vec3 gorillaPassingRunner{-1.8F, 1.7F, 0};
/// A driving bus comes nearer than a standing obstacle before the crash, so the runner splats against a nearer face.
inline constexpr float splatAt = 1.3F;
inline constexpr float splatAtDrivingBus = 0.1F;

}  // namespace trevant::cast::staging
