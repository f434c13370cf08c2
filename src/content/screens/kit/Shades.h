#pragma once

#include <cstdint>

#include "content/screens/kit/Art.h"

namespace trevant::kit {

/// A tone's highlight, body and shadow, each as 0xRRGGBB.
struct Shades {
  std::uint32_t light;
  std::uint32_t main;
  std::uint32_t dark;
};

const Shades& shadesOf(Tone tone);

}  // namespace trevant::kit
