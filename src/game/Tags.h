#pragma once

#include <string_view>

namespace trevant::tags {

/// The character's root, and nothing else.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view MainCamera = "MainCamera";
/// The root of an open screen: a screen change closes it.
inline constexpr std::string_view Gui = "Gui";
/// A street's floor.
inline constexpr std::string_view Street = "Street";
/// An obstacle complex in a layout test.
inline constexpr std::string_view Complejo = "Complejo";
/// Single obstacles and ramps, which an area clearing removes.
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Bus = "Bus";
inline constexpr std::string_view HoleTrigger = "HoleTrigger";
inline constexpr std::string_view FracturedTrigger = "FracturedTrigger";
inline constexpr std::string_view SplashTrigger = "SplashTrigger";
inline constexpr std::string_view PowerUpCoin = "PowerUpCoin";
inline constexpr std::string_view coinsSpawner = "coinsSpawner";
/// The controller of the running bonus stage.
inline constexpr std::string_view BonusController = "BonusController";
inline constexpr std::string_view PogoBonusStage = "PogoBonusStage";

}  // namespace trevant::tags
