#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/CanvasWalk.h"

namespace trevant {

/// What graphics paint with. It gathers their quads by texture, moving one back past others only when they do not
/// overlap, so that a screen takes few draw calls.
class Brush {
 public:
  explicit Brush(float canvasDensity) : canvasDensity_(canvasDensity) {}

  /// Has a graphic paint itself, unless it cannot be seen. The coordinates below are those of its object.
  void paint(const PlacedGraphic& placed);
  const Rect& rect() const { return placed_->rect; }
  /// The graphic's colour, faded by the groups above it.
  Color color() const { return color_; }
  /// Pixels to a unit. It does not follow small changes of scale, so that animations draw no art again.
  float density() const;
  /// The least move that puts a point on a whole pixel; none while the object is turned or scaled.
  Vec2 snap(Vec2 point) const;

  /// `uv` belongs to the corners `place.min` and `place.max`.
  void quad(const TexturePtr& texture, const Rect& place, const Rect& uv, Color color);
  void quad(const TexturePtr& texture, const std::array<PaintVertex, 4>& corners);

  void finish(Painter& painter) const;

 private:
  struct Batch {
    TexturePtr texture;
    std::optional<Rect> clip;
    std::vector<PaintVertex> corners;
    /// What each of its graphics covers.
    std::vector<Rect> covered;
  };

  void flush();
  Batch& batchFor(const Rect& box);

  float canvasDensity_;
  const PlacedGraphic* placed_ = nullptr;
  Color color_{1};
  /// The quads that are not in a batch yet.
  TexturePtr texture_;
  std::vector<PaintVertex> corners_;
  std::vector<Batch> batches_;
};

}  // namespace trevant
