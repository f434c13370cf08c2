#pragma once

#include <vector>

#include "game/run/Common.h"
#include "game/run/Enums.h"

namespace trevant::streets {

inline constexpr float streetLength = 120;
inline constexpr float roadHalfWidth = Common::cStreetWidth / 2;
/// How far the ground reaches behind the first street.
inline constexpr float leadIn = 130;
/// From the road down to a pit's floor.
inline constexpr float pitDepth = 4;
/// From street level down to the floor of the sewer and the underground.
inline constexpr float undergroundDepth = 10;
inline constexpr float tunnelRoofTop = 10.6F;
/// Less than the gap between the character's two front rays, so that a fall past a roof's edge is no crash.
inline constexpr float roofThickness = 0.6F;

/// A stretch of a street, in its own z.
struct Span {
  float from = 0;
  float to = 0;

  float length() const { return to - from; }
  float middle() const { return (from + to) / 2; }
  bool contains(float z) const { return z >= from && z < to; }
};

/// The shape of a street type, which its colliders, its scenery and its obstacle complexes all follow.
struct FloorPlan {
  /// Where there is ground. The next street begins at its end.
  Span ground{0, streetLength};
  /// The road runs at `entryLevel` up to `slope`, and at `exitLevel` after it.
  float entryLevel = 0;
  float exitLevel = 0;
  Span slope;
  /// Gaps across the whole road, in order. A complex may bridge single lanes.
  std::vector<Span> pits;
  /// The pits are fractures with water in them, not plain holes.
  bool fractured = false;
  /// Side streets, which stay open for 25 units to either side: taxis come out of them.
  std::vector<Span> crossings;
  /// A slab over the road that can be run on; no length means open sky.
  Span roof;
  float roofTop = 0;

  /// The height of the road at `z`, pits aside.
  float levelAt(float z) const;
  /// `ground` without the pits and cut at the ends of the slope.
  std::vector<Span> paved() const;
};

FloorPlan floorPlan(eStreetType type);

}  // namespace trevant::streets
