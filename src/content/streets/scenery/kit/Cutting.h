#pragma once

#include "content/streets/scenery/kit/Layout.h"

namespace trevant::streets::scenery {

/// What a street that goes underground looks like from above.
struct CuttingLook {
  /// The right half of the gallery's cross-section, from the foot of its wall.
  std::vector<Vec2> mouth;
  Color wall;
  Color trim;
  Color road;
  Color railing;
  /// The width of the dark lines between the lanes of the slope.
  float laneLine = 0;
};

/// The open slope between its walls with the gallery's portal, and elsewhere the road at street level. The land
/// from `cuttingEdge` outwards is left to the district.
void layCutting(Layout& layout, const CuttingLook& look);
/// Calls `shapes` in the space of the slope, whose surface is y 0 from z 0 to its length.
void onSlope(Layout& layout, const std::function<void(float length)>& shapes);

inline constexpr float cuttingEdge = 10.5F;

}  // namespace trevant::streets::scenery
