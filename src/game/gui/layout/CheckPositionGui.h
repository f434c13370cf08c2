#pragma once

#include "engine/scene/Object.h"

namespace trevant {

/// How far layouts make way for the advertising banner.
class CheckPositionGui {
 public:
  static constexpr float positionNoBanner = -78;

  static constexpr float GetYOffset() { return 0; }
  /// Puts the pivot that marks a screen's banner area at `factor` times the offset.
  static void placeBannerPivot(Handle<Object> pivot, float factor) {
    pivot->setLocalPosition({0, GetYOffset() * factor, 0});
  }
};

}  // namespace trevant
