#pragma once

#include "engine/core/Math.h"

namespace trevant {

/// The game's picture in pixels, without the bars of a wide window.
struct Display {
  IVec2 size{540, 960};
  /// Keeps the screen from going to sleep.
  bool keepAwake = false;

  float aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
  bool portrait() const { return size.y >= size.x; }
};

Display& display();

}  // namespace trevant
