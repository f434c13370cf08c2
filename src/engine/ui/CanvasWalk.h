#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Object.h"

namespace trevant {

class Canvas;
class Graphic;

/// From an object's own plane to pixels of the display.
struct PixelSpace {
  Vec2 origin{};
  glm::mat2 basis{1};

  static PixelSpace of(const Object& object, const Canvas& outermost);
  Vec2 point(Vec2 local) const { return origin + basis * local; }
  /// The box around a rectangle.
  Rect around(const Rect& local) const;
  bool covers(const Rect& local, Vec2 pixel) const;
};

/// A graphic with all that the objects above it do to it.
struct PlacedGraphic {
  const Graphic& graphic;
  Rect rect;
  PixelSpace space;
  std::optional<Rect> clip;
  float alpha;
  bool takesPointer;

  /// Neither faded out nor wholly off the display or its clip.
  bool visible() const;
};

bool overlap(const Rect& a, const Rect& b);

/// Visits the running graphics of a canvas back to front, without those of the canvases inside it.
void walkCanvas(const Canvas& canvas, const std::function<void(const PlacedGraphic&)>& visit);

}  // namespace trevant
