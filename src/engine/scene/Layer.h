/*
 * Turns layer numbers into bit masks, so that testing a layer is one `&`.
 */
#pragma once

#include <cstdint>

namespace trevant {

/// 0 to 31.
using Layer = int;
using LayerMask = std::uint32_t;

template <class... Layers>
constexpr LayerMask maskOf(Layers... layers) {
  // The fold starts from 0U, so no layers give 0; maskOf(0, 2) gives 5.
  return (0U | ... | (1U << static_cast<unsigned>(layers)));
}
constexpr bool inMask(LayerMask mask, Layer layer) { return (mask & maskOf(layer)) != 0; }

inline constexpr Layer ignoreRaysLayer = 2;
inline constexpr LayerMask allLayers = ~0U;
inline constexpr LayerMask defaultRayLayers = ~maskOf(ignoreRaysLayer);

}  // namespace trevant
