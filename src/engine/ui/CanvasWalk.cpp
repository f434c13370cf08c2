/*
 * Walks the objects under a canvas, parents before children and siblings in order, and hands each
 * running graphic to a visitor with everything it inherits. Rectangle, clip, alpha and pointer
 * access travel down as a copied state, so siblings can't affect each other. A nested canvas first
 * gathers that state from the outermost canvas down to its own parent. `PixelSpace` turns the
 * results into display pixels for clipping and hit tests.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Scrolling.h"

namespace trevant {
namespace {

// A basis with a smaller determinant counts as flat and is not inverted.
constexpr float smallestArea = 1e-8F;
constexpr float faintestAlpha = 0.004F;

/// What an object passes on to those under it.
struct Inherited {
  Rect rect;
  std::optional<Rect> clip;
  float alpha = 1;
  bool takesPointer = true;
};

class Walk {
 public:
  Walk(const Canvas& canvas, const std::function<void(const PlacedGraphic&)>& visit)
      : canvas_(canvas), outermost_(canvas.outermost()), visit_(visit) {}

  void run() const { descend(canvas_.object(), inheritedBy(canvas_.object())); }

 private:
  Inherited inheritedBy(const Object& object) const {
    // Leaves out the object itself, because `descend` applies it. Without this climb a nested
    // canvas would lose the clips and fading above it.
    return &object == &outermost_.object() ? Inherited{} : apply(*object.parent(), inheritedBy(*object.parent()));
  }

  Inherited apply(const Object& object, Inherited state) const {
    if (&object == &outermost_.object()) {
      state.rect = {outermost_.size() * -0.5F, outermost_.size() * 0.5F};
    } else {
      const auto own = object.get<RectTransform>();
      // An object without a rectangle passes on an empty one at its origin, so its children are
      // anchored to that point.
      state.rect = own ? own->rectWithin(state.rect) : Rect{};
    }
    // One refusal anywhere above is enough: nothing further down can set this back to true.
    if (const auto canvas = object.get<Canvas>()) state.takesPointer &= canvas->receivesPointer;
    if (const auto group = object.get<CanvasGroup>(); group && group->enabled()) {
      // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
      state.alpha *= group->alpha;
      state.takesPointer &= group->blocksPointer;
    }
    if (object.get<RectClip>()) {
      // Clips are kept in pixels so that those of objects with different spaces can be
      // intersected. A rotated object clips to the box around it.
      const Rect own = PixelSpace::of(object, outermost_).around(state.rect);
      state.clip = state.clip ? Rect{glm::max(own.min, state.clip->min), glm::min(own.max, state.clip->max)} : own;
    }
    return state;
  }

  void descend(const Object& object, const Inherited& above) const {
    const Inherited state = apply(object, above);
    for (const auto& component : object.components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic == nullptr || !graphic->running()) continue;
      visit_({*graphic, state.rect, PixelSpace::of(object, outermost_), state.clip, state.alpha, state.takesPointer});
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      const Object& child = object.childAt(i);
      // An inactive child takes its whole subtree out; a child with a canvas is left to a walk of
      // its own.
      if (child.activeSelf() && !child.get<Canvas>()) descend(child, state);
    }
  }

  const Canvas& canvas_;
  const Canvas& outermost_;
  // Only a reference, so a `Walk` must not outlive the caller's function.
  const std::function<void(const PlacedGraphic&)>& visit_;
};

}  // namespace

PixelSpace PixelSpace::of(const Object& object, const Canvas& outermost) {
  const Placement& placement = object.placement();
  const Placement& root = outermost.object().placement();
  // Pixels per world unit: the root's y axis is as long as one canvas unit is in the world. With 1
  // pixel per unit and an axis of 10 / 1920, that is 192. Only world x and y are used, so the
  // canvas must face along z.
  const float scale = outermost.pixelsPerUnit() / glm::length(root.basis[1]);
  return {Vec2(placement.origin - root.origin) * scale + Vec2(display().size) * 0.5F,
          glm::mat2(placement.basis) * scale};
}

Rect PixelSpace::around(const Rect& local) const {
  const Vec2 half = local.size() * 0.5F;
  // Absolute values add up the furthest reach of both axes under any rotation. A 100 x 50
  // rectangle turned by 90 degrees reaches 25 sideways and 50 upwards.
  const Vec2 reach = glm::abs(basis[0] * half.x) + glm::abs(basis[1] * half.y);
  return {point(local.center()) - reach, point(local.center()) + reach};
}

bool PixelSpace::covers(const Rect& local, Vec2 pixel) const {
  // The area test comes first because a basis scaled to nothing has no inverse. The pixel is taken
  // back into local space, so a rotated rectangle is tested exactly and not by its box.
  return std::abs(glm::determinant(basis)) > smallestArea && local.contains(glm::inverse(basis) * (pixel - origin));
}

bool PlacedGraphic::visible() const {
  return graphic.shownColor().a * alpha >= faintestAlpha &&
         overlap(space.around(rect), clip.value_or(Rect{{}, Vec2(display().size)}));
}

bool overlap(const Rect& a, const Rect& b) {
  // Strict comparisons: boxes that merely share an edge do not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void walkCanvas(const Canvas& canvas, const std::function<void(const PlacedGraphic&)>& visit) {
  Walk(canvas, visit).run();
}

}  // namespace trevant
