/*
 * Adjusts cameras, rectangles and texts by the proportion between the real display and a reference
 * one. A reference size of zero leaves a rectangle or text as it is.
 */
#include "game/gui/layout/ScreenFitting.h"

#include "engine/core/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/layout/GuiCamera.h"

namespace trevant {

void FixResolution::start() {
  const Handle<Camera> camera = object().get<Camera>();
  if (!camera || !camera->orthographic) return;
  const float screenRatio = display().aspect();
  if (scaleMode == ScaleMode::stretch) {
    camera->fixedAspect = virtualAspectRatio;
  } else if (scaleMode == ScaleMode::crop || (scaleMode == ScaleMode::fit && screenRatio < virtualAspectRatio)) {
    // Keeps the visible width of the layout, which goes with size times screen ratio: a layout for
    // 1.5 on a display of 1.2 has its size multiplied by 1.25.
    camera->orthographicSize *= virtualAspectRatio / screenRatio;
  }
}

void RectTransformPositionFactor::start() {
  const Handle<RectTransform> rt = object().get<RectTransform>();
  if (!rt || factor.ScreenWidthReference == 0 || factor.ScreenHeightReference == 0) return;
  const Vec2 growth = Vec2(display().size) / Vec2(factor.ScreenWidthReference, factor.ScreenHeightReference);
  // Negative, so that a stretched rectangle becomes smaller than its anchors: 40 at a reference
  // width of 1080 gives -60 on a display 1620 wide.
  leftRightFactor = -factor.LeftRight * growth.x;
  topBottomFactor = -factor.TopBottom * growth.y;
  rt->setSizeDelta({leftRightFactor, topBottomFactor});
}

void TextScalerFactor::start() {
  const Handle<Text> text = object().get<Text>();
  if (!text || screenWidthReference == 0) return;
  // The cast drops the fraction: 50 at 1080 gives 66 on a display 1440 wide.
  text->style.size =
      static_cast<int>(size * static_cast<float>(display().size.x) / static_cast<float>(screenWidthReference));
}

void BonusFrame::attachToGuiCamera(Object& canvasObject) {
  if (const Handle<Camera> camera = findGuiCamera()) canvasObject.get<Canvas>()->worldCamera = camera;
}

}  // namespace trevant
