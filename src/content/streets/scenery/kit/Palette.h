/*
 * Holds the named colours as compile-time constants, so a change here recolours each model that
 * uses the name. They are `inline`, which lets several source files include them without a second
 * definition.
 */
#pragma once

#include <array>

#include "engine/core/Math.h"

/// The colours that the districts share. Gold is left to the coins, and red beside white to the obstacles.
namespace trevant::streets::scenery::palette {

inline constexpr Color white = rgb(0xFFFDF7);
inline constexpr Color cream = rgb(0xFFF0D4);
inline constexpr Color stone = rgb(0xD9D3D0);
inline constexpr Color iron = rgb(0x35507A);
inline constexpr Color wood = rgb(0xC88A52);
inline constexpr Color bark = rgb(0x8A5A3C);
inline constexpr Color lawn = rgb(0x7FCB4E);
inline constexpr Color leaf = rgb(0x4DB548);
inline constexpr Color lamplight = rgb(0xFFF2C0);
inline constexpr Color deepGlass = rgb(0x3F7FD0);
inline constexpr Color paleGlass = rgb(0xB5EAFF);
inline constexpr Color shallows = rgb(0x6FF2EE);
inline constexpr Color deepWater = rgb(0x2AA6EE);

inline constexpr Color coral = rgb(0xFF7A66);
inline constexpr Color berry = rgb(0xEC4F8F);
inline constexpr Color teal = rgb(0x22BDB4);
inline constexpr Color blue = rgb(0x3E8EF0);
inline constexpr Color violet = rgb(0x9166E8);
inline constexpr Color lemon = rgb(0xFFE680);
// The length follows from the list, six here. Code that takes colours in turn should wrap at
// `size()`, and a new order changes which colour an index gives.
inline constexpr std::array festive{berry, lemon, teal, coral, blue, violet};

}  // namespace trevant::streets::scenery::palette
