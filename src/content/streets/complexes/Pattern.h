#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant::streets {

/// What lies in the left, middle and right lane, a character for every 4 units, read in the direction of the run:
///
///     .       nothing                      o       coins; `l` and `r` drift a lane to the left or right
///     h H     hurdle; with a coin arc      d D     bar to duck under; with coins
///     x       block to dodge               bbb     parked bus or the like; BBB with coins, PPP with a pick-up on top
///     ////    ramp                         j       gap between roofs, with a coin arc
///     --<<<   oncoming vehicle, and the road that it covers before it meets the runner
///     __      pit; ^^ with a coin arc, == bridged
///     t T     taxi that stops across two lanes; that passes
///     *       pick-up                      ?       entrance of a bonus stage
///     ~       puddle                       m       sewer marker
///
/// To be fair at top speed, obstacles keep to cells 7 to 27, rows that need a jump or a duck are 8 cells apart, and a
/// change of lane gets 5 cells.
using Pattern = std::array<std::string_view, 3>;

inline constexpr float cellLength = 4;

/// Builds a pattern in the manner of a street type. Throws when it does not fit that type's floor.
void layPattern(Object& parent, eStreetType type, const Pattern& pattern);

}  // namespace trevant::streets
