#pragma once

/// How fast the things to collect turn, in degrees a second.
namespace trevant::spin {

inline constexpr float pickUp = 250;
inline constexpr float flare = 45;

}  // namespace trevant::spin
