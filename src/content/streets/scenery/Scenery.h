#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

/// What the streets above ground look like. A street is 120 long. Its road is flat at y 0 and reaches to x ±4.75;
/// nothing stands within x ±5 below y 8, nor above the lanes between y 12 and 19, where the jetpack flies.
namespace trevant::streets {

/// A piece missing from the road, in the street's space.
struct FloorGap {
  /// Lanes count from 0 (left) to 2.
  int firstLane = 0;
  int lastLane = 2;
  /// Both are multiples of 4.
  float z = 0;
  float length = 8;
};

/// Whether `dress` knows the type: all but tunnel, sewer, subte, subway street and the bonus stages.
bool hasScenery(eStreetType type);

/// Gives a street its road, surroundings and sky; no colliders. Every `variant` from 0 up is another arrangement.
/// Gaps are drawn in the district's manner (pit, fracture, missing deck, river) with their bottom at y -4.
/// "cityFirst" and "tutorial" also reach 130 behind their origin.
void dress(Object& street, eStreetType type, int variant, const std::vector<FloorGap>& gaps = {});

/// The middle of the cross street of "downtownNearCross" and of "downtownMiddleCross", which is open to both sides.
inline constexpr float nearCrossZ = 42;
inline constexpr float middleCrossZ = 66;
inline constexpr float crossStreetWidth = 12;
/// The river that "downtownParkRiver" crosses on a bridge.
inline constexpr float riverStartZ = 48;
inline constexpr float riverEndZ = 72;

}  // namespace trevant::streets
