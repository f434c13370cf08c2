#pragma once

#include <optional>
#include <span>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace trevant {

struct PaintVertex {
  /// Pixels of the display, from its bottom-left corner.
  Vec2 position{};
  Vec2 uv{};
  Color color{1};
};

/// Flat drawing, back to front.
class Painter {
 public:
  virtual ~Painter() = default;
  /// Four corners for each quad, in order around it. No texture is plain white.
  virtual void quads(const TexturePtr& texture, std::span<const PaintVertex> corners) = 0;
  virtual void setClip(std::optional<Rect> pixels) = 0;
};

/// Flat content drawn between or above the cameras, while it is running.
class Overlay : public Component {
 public:
  int sortingOrder = 0;

  virtual void paint(Painter& painter) = 0;
};

}  // namespace trevant
