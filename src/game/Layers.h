#pragma once

#include "engine/scene/Layer.h"

namespace trevant::layers {

inline constexpr Layer Default = 0;
/// Seen by the "Gui Camera".
inline constexpr Layer Gui = 5;
inline constexpr Layer Obstacle = 8;
/// Triggers that count a crouch under an obstacle.
inline constexpr Layer Crouch = 9;
/// Floors, walls and ceilings.
inline constexpr Layer Ground = 10;
inline constexpr Layer Collectable = 11;
inline constexpr Layer Guard = 12;
/// "3DGUI": models on a menu's stage.
inline constexpr Layer Stage = 13;
/// Models taken off a stage; no camera sees them.
inline constexpr Layer OffStage = 14;
inline constexpr Layer Promotion = 15;
/// Triggers that only report the character; no ray of the run meets them.
inline constexpr Layer Event = ignoreRaysLayer;

/// What the character's probes meet.
inline constexpr LayerMask solid = maskOf(Obstacle, Ground);
/// What the "Main Camera" draws.
inline constexpr LayerMask world = ~maskOf(Gui, Stage, OffStage, Promotion);

}  // namespace trevant::layers
