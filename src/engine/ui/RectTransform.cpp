/*
 * Derives rectangles and local positions from anchorings. Single queries climb the parents up to
 * the outermost canvas, whose size is the base; a layout pass goes down instead and hands each
 * rectangle on. `placedAt_` remembers where an object was last put, so movement from elsewhere
 * shows up as drift and is added to the anchored position. Changes to a running rectangle are
 * placed at once, and those that resize it also lay out its children and request a layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Scrolling.h"
#include "engine/ui/UiSystem.h"

namespace trevant {
namespace {

Handle<Canvas> outermostCanvasOn(const Object& object) {
  const auto canvas = object.get<Canvas>();
  // A nested canvas yields null and is then treated like any other object with a rectangle.
  return canvas && &canvas->outermost() == canvas.get() ? canvas : nullptr;
}

Rect rectOf(const Object& object) {
  if (const auto canvas = outermostCanvasOn(object)) return {canvas->size() * -0.5F, canvas->size() * 0.5F};
  const auto own = object.get<RectTransform>();
  return own ? own->rectWithin(object.parent() ? rectOf(*object.parent()) : Rect{}) : Rect{};
}

PixelSpace spaceOf(const Object& object) {
  const auto canvas = object.getInParents<Canvas>();
  return canvas ? PixelSpace::of(object, canvas->outermost()) : PixelSpace{};
}

}  // namespace

RectTransform::RectTransform(const Anchoring& anchoring) : anchoring_(anchoring) {}

Anchoring RectTransform::anchoring() const {
  Anchoring now = anchoring_;
  // Includes the drift without storing it; `place` is what stores it.
  now.position += drift();
  return now;
}

void RectTransform::setAnchoring(const Anchoring& anchoring) {
  if (anchoring == this->anchoring()) return;
  // Position is left out: the rectangle is measured from the pivot, so a mere move carries the
  // children along unchanged.
  const bool resized = anchoring.sizeDelta != anchoring_.sizeDelta || anchoring.pivot != anchoring_.pivot ||
                       anchoring.anchorMin != anchoring_.anchorMin || anchoring.anchorMax != anchoring_.anchorMax;
  anchoring_ = anchoring;
  // Resets the drift to zero. Otherwise an earlier movement would be added to the new position
  // again.
  placedAt_ = object().localPosition();
  // An object that is not running is placed in `onEnable`; an outermost canvas is positioned by
  // its own fitting.
  if (!running() || outermostCanvasOn(object())) return;
  place(parentRect());
  if (!resized) return;
  layOutChildren(object(), rect());
  requestLayout();
}

Vec2 RectTransform::anchoredPosition() const { return anchoring().position; }

void RectTransform::setAnchoredPosition(Vec2 position) {
  Anchoring changed = anchoring();
  changed.position = position;
  setAnchoring(changed);
}

Vec2 RectTransform::sizeDelta() const { return anchoring_.sizeDelta; }

void RectTransform::setSizeDelta(Vec2 size) {
  Anchoring changed = anchoring();
  changed.sizeDelta = size;
  setAnchoring(changed);
}

Rect RectTransform::rect() const { return rectOf(object()); }

Rect RectTransform::rectWithin(const Rect& parent) const {
  // With a parent 1080 wide, anchors 0 and 1 and a size delta of -40, the width is 1040; a pivot
  // of 0.5 puts it from -520 to 520.
  const Vec2 size = parent.size() * (anchoring_.anchorMax - anchoring_.anchorMin) + anchoring_.sizeDelta;
  return {-size * anchoring_.pivot, size * (1.0F - anchoring_.pivot)};
}

Rect RectTransform::screenRect() const { return spaceOf(object()).around(rect()); }

Vec2 RectTransform::fromPixels(Vec2 pixels) const {
  // The length of the x axis is the number of pixels per unit. Only scale is undone, not rotation;
  // without a canvas it is 1, and an object scaled to nothing yields no movement.
  const float scale = glm::length(spaceOf(object()).basis[0]);
  return scale > 0 ? pixels / scale : Vec2(0);
}

void RectTransform::onEnable() {
  if (!outermostCanvasOn(object())) place(parentRect());
  requestLayout();
}

void RectTransform::onDisable() { requestLayout(); }

void RectTransform::layOutTree(Object& object) { layOutChildren(object, rectOf(object)); }

void RectTransform::layOutChildren(Object& object, const Rect& rect) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    Object& child = object.childAt(i);
    if (!child.activeSelf()) continue;
    // Must come before the child's own rectangle is used, since arranging changes its size.
    if (const auto stack = child.get<StackLayout>()) stack->arrange();
    const auto own = child.get<RectTransform>();
    if (own) own->place(rect);
    layOutChildren(child, own ? own->rectWithin(rect) : Rect{});
  }
}

Rect RectTransform::parentRect() const { return object().parent() ? rectOf(*object().parent()) : Rect{}; }

Vec2 RectTransform::anchorPoint(const Rect& parent) const {
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give the
  // parent's middle. When both anchors are equal, the pivot has no effect here.
  return parent.min + parent.size() * glm::mix(anchoring_.anchorMin, anchoring_.anchorMax, anchoring_.pivot);
}

// `placedAt_` starts at zero, so a position given before the first placing counts as drift too.
Vec2 RectTransform::drift() const { return Vec2(object().localPosition()) - placedAt_; }

void RectTransform::place(const Rect& parent) {
  // The drift has to be taken in before `placedAt_` is overwritten, or the movement would be lost.
  anchoring_.position += drift();
  placedAt_ = anchorPoint(parent) + anchoring_.position;
  const Vec3 local(placedAt_, object().localPosition().z);
  if (local != object().localPosition()) object().setLocalPosition(local);
}

}  // namespace trevant
