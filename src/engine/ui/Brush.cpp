/*
 * Collects the quads of a screen into batches that share texture and clip. `paint` makes a graphic
 * current and lets it add quads, which are turned into pixels at once and wait until the texture
 * changes or the graphic is done. `flush` then files them under a batch, and `finish` draws the
 * batches in order.
 */
#include "engine/ui/Brush.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace trevant {
namespace {

/// From this scale up, art is drawn at twice the density.
constexpr float enlarged = 1.4F;
constexpr float snapTolerance = 1e-3F;

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

Rect boxAround(const std::vector<PaintVertex>& corners) {
  Rect box{corners.front().position, corners.front().position};
  for (const PaintVertex& corner : corners)
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  return box;
}

}  // namespace

void Brush::paint(const PlacedGraphic& placed) {
  if (!placed.visible()) return;
  color_ = placed.graphic.shownColor() * Color(1, 1, 1, placed.alpha);
  placed_ = &placed;
  placed.graphic.paint(*this);
  // Must come before `placed_` is cleared, since `batchFor` reads the clip from it.
  flush();
  placed_ = nullptr;
}

float Brush::density() const {
  // The length of the second basis vector is the pixels per unit along the object's y axis. With a
  // canvas density of 2, a scale of 1.2 gives 2.4 and keeps 2; a scale of 1.5 gives 3, which is
  // above 2.8, and yields 4.
  return glm::length(placed_->space.basis[1]) > canvasDensity_ * enlarged ? canvasDensity_ * 2 : canvasDensity_;
}

Vec2 Brush::snap(Vec2 point) const {
  if (glm::distance(placed_->space.basis[1], Vec2(0, canvasDensity_)) > snapTolerance) return {};
  const Vec2 pixel = placed_->space.point(point);
  // At density 2, a point that lands on pixel 10.6 should move 0.4 pixels, which is 0.2 units.
  return (glm::round(pixel) - pixel) / canvasDensity_;
}

void Brush::quad(const TexturePtr& texture, const Rect& place, const Rect& uv, Color color) {
  quad(texture, {{{place.min, uv.min, color},
                  {{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, color},
                  {place.max, uv.max, color},
                  {{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, color}}});
}

void Brush::quad(const TexturePtr& texture, const std::array<PaintVertex, 4>& corners) {
  // The waiting corners belong to the old texture, so they are filed before it is replaced.
  if (texture != texture_) flush();
  texture_ = texture;
  for (const PaintVertex& corner : corners) {
    corners_.push_back({placed_->space.point(corner.position), corner.uv, corner.color});
  }
}

void Brush::flush() {
  if (corners_.empty()) return;
  const Rect box = boxAround(corners_);
  Batch& batch = batchFor(box);
  batch.corners.insert(batch.corners.end(), corners_.begin(), corners_.end());
  batch.covered.push_back(box);
  corners_.clear();
}

Brush::Batch& Brush::batchFor(const Rect& box) {
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    // Checked before the overlap: quads added to the end of a matching batch still draw on top of
    // it.
    if (batch->texture == texture_ && sameClip(batch->clip, placed_->clip)) return *batch;
    // Going further back would put the new quads beneath something they cover. With batches of
    // texture A, then B, a new A quad joins the first only if it touches nothing in B; otherwise
    // it opens a third.
    if (std::ranges::any_of(batch->covered, [&box](const Rect& other) { return overlap(box, other); })) break;
  }
  return batches_.emplace_back(Batch{.texture = texture_, .clip = placed_->clip});
}

void Brush::finish(Painter& painter) const {
  for (const Batch& batch : batches_) {
    painter.setClip(batch.clip);
    painter.quads(batch.texture, batch.corners);
  }
  // Leaves no clip behind for whatever is painted next.
  painter.setClip(std::nullopt);
}

}  // namespace trevant
