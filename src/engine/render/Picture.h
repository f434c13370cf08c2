#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace trevant {

using Pixel = glm::u8vec4;

/// Pixels with straight alpha, top row first.
struct Picture {
  IVec2 size{};
  std::vector<Pixel> pixels;

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

/// PNG or JPEG; none when it is cut short, no picture, or larger than `maxSide` (checked before decoding).
std::optional<Picture> decodePicture(std::string_view bytes, int maxSide = 4096);
/// Its width and height, or else those of its view box.
std::optional<Vec2> svgSize(std::string_view svg);
/// Stretched over exactly `size` pixels.
std::optional<Picture> rasterizeSvg(std::string_view svg, IVec2 size);
std::string encodePng(const Picture& picture);

}  // namespace trevant
