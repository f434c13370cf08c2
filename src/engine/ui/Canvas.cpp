/*
 * Fits an outermost canvas to the camera's view, converts world points to pixels and paints the
 * graphics under it. Nested canvases leave fitting and layout to the outermost one and borrow its
 * scale. While enabled, a canvas is registered with the `UiSystem` and may hold game time.
 * Painting lays out first, then walks the graphics into a brush.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Brush.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace trevant {
namespace {

constexpr float defaultHalfHeight = 5;
/// How far in front of its camera a canvas stands.
constexpr float planeDistance = 10;

}  // namespace

const Canvas& Canvas::outermost() const {
  // The search starts at the parent, which keeps this canvas out of it.
  const Handle<Canvas> above = object().parent() ? object().parent()->getInParents<Canvas>() : nullptr;
  return above ? above->outermost() : *this;
}

Vec2 Canvas::size() const { return Vec2(display().size) / pixelsPerUnit(); }

float Canvas::pixelsPerUnit() const {
  // The tighter axis decides, so the reference area fits whole and the other axis gets the
  // surplus. A display of 1080 x 2400 with a reference of 1080 x 1920 gives ratios 1 and 1.25,
  // hence 1 pixel per unit and a size of 1080 x 2400.
  const Vec2 ratio = Vec2(display().size) / referenceSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::toPixels(Vec3 world) const {
  const Canvas& root = outermost();
  // The canvas has its origin in the middle of the display, hence the half display added at the
  // end.
  return Vec2(root.object().toLocal(world)) * root.pixelsPerUnit() + Vec2(display().size) * 0.5F;
}

void Canvas::layOut() {
  if (&outermost() != this) return;
  fitToView();
  RectTransform::layOutTree(object());
}

void Canvas::fitToView() {
  if (&outermost() != this) return;
  const float halfHeight = worldCamera ? worldCamera->orthographicSize : defaultHalfHeight;
  const Vec3 middle = worldCamera ? worldCamera->object().position() + axis::forward * planeDistance : Vec3(0);
  // The view is twice the half height in world units. At half height 5 and 1920 canvas units, one
  // unit becomes 10 / 1920 of a world unit.
  const Vec3 scale(2 * halfHeight / size().y);
  if (scale != object().localScale()) object().setLocalScale(scale);
  if (middle != object().position()) object().setPosition(middle);
}

void Canvas::onEnable() {
  if (screen) logInfo("Screen {}", object().name());
  service<UiSystem>().add(*this);
  holdGame(holdsGame);
}

void Canvas::onDisable() {
  service<UiSystem>().remove(*this);
  // Passes false rather than `holdsGame`, so a hold is given back even if that flag was changed
  // meanwhile.
  holdGame(false);
}

void Canvas::holdGame(bool held) {
  // `holding_` records whether this canvas has a hold, so repeated calls change nothing and each
  // hold is matched by one release.
  if (held == std::exchange(holding_, held)) return;
  if (held) {
    gameTime().hold();
  } else {
    gameTime().release();
  }
}

void Canvas::paint(Painter& painter) {
  layOut();
  Brush brush(outermost().pixelsPerUnit());
  // Canvases nested in this one are left out here; they paint on their own.
  walkCanvas(*this, [&brush](const PlacedGraphic& placed) { brush.paint(placed); });
  brush.finish(painter);
}

bool backKeyReleased(const Component& asker) {
  return input().rawReleased(Key::back) && service<UiSystem>().seesBackKey(asker.object());
}

bool backKeyPressed(const Component& asker) {
  return input().rawPressed(Key::back) && service<UiSystem>().seesBackKey(asker.object());
}

}  // namespace trevant
