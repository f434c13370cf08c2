#pragma once

/// Depths of the cameras and sorting orders of the canvases, back to front.
namespace trevant::order {

inline constexpr int world = 0;
/// What a screen shows behind its 3D stage.
inline constexpr int backdrop = 10;
inline constexpr int stage = 20;
inline constexpr int screen = 30;
/// The "Gui Camera": sprites and particles over a screen.
inline constexpr int guiCamera = 40;
inline constexpr int promotion = 50;
inline constexpr int popUp = 60;
inline constexpr int popUpStage = 70;
/// A pop-up over a pop-up that has a stage.
inline constexpr int notice = 80;
inline constexpr int fade = 90;

}  // namespace trevant::order
