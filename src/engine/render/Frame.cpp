/*
 * Works out a whole frame as data, without drawing anything. The running cameras and overlays
 * become one sorted list of turns, and each turn appends to the same `Frame`: a camera through a
 * `DrawList` that the drawable renderers in its mask submit to, an overlay through a
 * `FramePainter`. The order of passes and batches follows the order of turns, and overlays that
 * come one after another share a flat pass.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Scene.h"

namespace trevant {
namespace {

// Batches keep a bare pointer to this, hence one static object rather than one made per frame.
const Material& paintMaterial() {
  static const Material material = [] {
    Material paint;
    paint.shading = Shading::unlit;
    paint.blending = Blending::alpha;
    return paint;
  }();
  return material;
}

/// Appends quads to the frame's last pass, which it opens when a camera drew last.
class FramePainter final : public Painter {
 public:
  explicit FramePainter(Frame& frame) : frame_(frame) {}

  void quads(const TexturePtr& texture, std::span<const PaintVertex> corners) override {
    if (corners.empty()) return;
    // Must come before the corners are appended: a new batch takes the current corner count as its
    // `first`.
    batchFor(texture).count += corners.size();
    for (const PaintVertex& corner : corners) {
      frame_.corners.push_back({.position = {corner.position, 0}, .uv = corner.uv, .color = colorBytes(corner.color)});
    }
  }
  void setClip(std::optional<Rect> pixels) override { clip_ = pixels; }

 private:
  bool clipsLike(const Batch& batch) const {
    if (!clip_ || !batch.clip) return !clip_ && !batch.clip;
    return clip_->min == batch.clip->min && clip_->max == batch.clip->max;
  }

  Batch& batchFor(const TexturePtr& texture) {
    const Vec2 size = frame_.size;
    if (frame_.passes.empty() || !frame_.passes.back().flat) {
      frame_.passes.push_back(
          {.viewport = {{0, 0}, size}, .viewProjection = glm::ortho(0.0F, size.x, 0.0F, size.y), .flat = true});
    }
    std::vector<Batch>& batches = frame_.passes.back().batches;
    // Only the last batch may grow, which keeps the order of painting and each batch's corners in
    // one run. In an empty frame, 4 corners with one texture and then 8 with another give `first`
    // 0, `count` 4 and `first` 4, `count` 8.
    if (batches.empty() || batches.back().texture != texture || !clipsLike(batches.back())) {
      batches.push_back(
          {.material = &paintMaterial(), .texture = texture, .first = frame_.corners.size(), .clip = clip_});
    }
    return batches.back();
  }

  Frame& frame_;
  std::optional<Rect> clip_;
};

/// A camera or an overlay.
struct Turn {
  int order;
  std::uint64_t serial;
  Handle<Camera> camera;
  Handle<Overlay> overlay;
};

std::vector<Turn> turnsInOrder() {
  std::vector<Turn> turns;
  for (const auto& camera : findAllOfType<Camera>()) {
    if (camera->running()) turns.push_back({camera->depth, camera->serial(), camera, {}});
  }
  for (const auto& overlay : findAllOfType<Overlay>()) {
    if (overlay->running()) turns.push_back({overlay->sortingOrder, overlay->serial(), {}, overlay});
  }
  // With equal orders the lower serial goes first: an overlay with (0, 3) comes before a camera
  // with (0, 7).
  std::ranges::sort(turns, {}, [](const Turn& turn) { return std::pair(turn.order, turn.serial); });
  return turns;
}

void planCamera(const Camera& camera, const std::vector<Handle<Renderer>>& renderers, Frame& frame) {
  DrawList list(camera, frame);
  for (const auto& renderer : renderers) {
    const bool drawable = renderer->running() && !renderer->materials.empty() && renderer->materials.front();
    if (drawable && inMask(camera.cullingMask, renderer->object().layer())) renderer->submit(list);
  }
  list.finish();
}

}  // namespace

Frame planFrame() {
  constexpr double radiansPerSecond = 0.004;
  Frame frame{.size = display().size, .cloudDrift = static_cast<float>(gameTime().now() * radiansPerSecond)};
  const auto renderers = findAllOfType<Renderer>();
  for (const Turn& turn : turnsInOrder()) {
    if (turn.camera) {
      planCamera(*turn.camera, renderers, frame);
    } else {
      // A new painter for each overlay, so that a clip left set does not reach the next one.
      FramePainter painter(frame);
      turn.overlay->paint(painter);
    }
  }
  return frame;
}

}  // namespace trevant
