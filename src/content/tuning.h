#pragma once

/// The numbers that decide how a run feels. Distances are world units and times are seconds of game time.
namespace trevant::tuning {

namespace character {
inline constexpr float height = 1.8F;
/// The capsule that moves through the street; it is low enough to pass under a bar, and never shrinks.
inline constexpr float capsuleRadius = 0.5F;
inline constexpr float capsuleHeight = 1.1F;
/// Degrees by which the body turns and leans into a lane change.
inline constexpr float laneChangeYaw = 28;
inline constexpr float laneChangeRoll = -12;
inline constexpr float jumpHeight = 2;
inline constexpr float shoesJumpHeight = 5.5F;
inline constexpr float pogoJumpHeight = 12;
inline constexpr float pogoHangTime = 0.02F;
inline constexpr float jetPackHeight = 14;
inline constexpr float diveSpeed = 30;
inline constexpr float crouchTime = 0.7F;
}  // namespace character

/// Before upgrades.
namespace powerUps {
inline constexpr float shoesTime = 10;
inline constexpr float magnetTime = 10;
inline constexpr float multiplierTime = 10;
inline constexpr float boardTime = 15;
inline constexpr float jetPackTime = 5;
/// Percent, drawn for each coin of a jetpack trail.
inline constexpr float trailBoxChance = 1;
}  // namespace powerUps

namespace guard {
inline constexpr float minDistance = 3.1F;
/// A side hit with the guard nearer than this loses the run.
inline constexpr float loseDistance = 4.8F;
inline constexpr float maxDistance = 8;
inline constexpr float lateralSpeed = 8;
}  // namespace guard

namespace camera {
inline constexpr float distance = 10;
inline constexpr float height = 5;
/// Any softer, and a pogo leap leaves the picture.
inline constexpr float damping = 5;
/// Anything narrower cuts off the side lanes.
inline constexpr float fieldOfView = 55;
inline constexpr float jetPackDistance = 10;
inline constexpr float jetPackHeight = 4;
inline constexpr float jetPackFieldOfView = 72;
inline constexpr float flashTime = 0.5F;
}  // namespace camera

/// The bend of the world, which drifts from side to side.
namespace bend {
inline constexpr float sideways = 12;
inline constexpr float vertical = -7;
inline constexpr float distanceFactor = 100;
/// How far the character runs between two draws of a new target.
inline constexpr float changeDistance = 240;
inline constexpr float driftSpeed = 1;
}  // namespace bend

/// From the play button to the first step of the run: the length of the start clips.
inline constexpr float startTime = 2;
inline constexpr int coinPoolSize = 200;

}  // namespace trevant::tuning
