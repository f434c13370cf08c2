#pragma once

#include "content/streets/scenery/kit/Layout.h"

namespace trevant::streets::scenery {

struct RoadLook {
  Color surface = rgb(0x70758F);
  Color lines = rgb(0xF4F1EA);
  /// The length of a paving slab; 0 is a smooth road.
  float slab = 0;
};

/// Three lanes with dashes between them.
void layRoad(Layout& layout, const RoadLook& look);
/// Kerbstones, and a chequered pavement from there out to `x`.
void layPavements(Layout& layout, float x, Color color);
/// Stripes across the road, 3 long from `z`.
void layZebra(Layout& layout, float z);
/// A wall that faces the runner, from the ground down to `depth` in layers of those colours.
void addBank(Layout& layout, Span x, float z, float depth, const std::vector<Color>& layers);

}  // namespace trevant::streets::scenery
