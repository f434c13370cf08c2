#pragma once

#include "engine/scene/Component.h"

/// Small components that adapt their object to the display once, when they start.
namespace trevant {

/// Adapts an orthographic camera to the ratio that its layout was made for.
class FixResolution final : public Component {
 public:
  enum class ScaleMode { stretch, crop, fit };

  float virtualAspectRatio = 0;
  ScaleMode scaleMode = ScaleMode::stretch;

  void start() override;
};

namespace RectTransformScaler {

/// Insets in pixels of a reference screen.
struct RectTransformPositionVector {
  int ScreenWidthReference = 0;
  int ScreenHeightReference = 0;
  float LeftRight = 0;
  float TopBottom = 0;
};

}  // namespace RectTransformScaler

/// Gives a stretched rectangle insets that grow with the display.
class RectTransformPositionFactor final : public Component {
 public:
  RectTransformScaler::RectTransformPositionVector factor;
  float leftRightFactor = 0;
  float topBottomFactor = 0;

  void start() override;
};

/// Marks a rectangle whose scale needs no fitting.
class RectTransformScaleFactor final : public Component {};

/// Gives a text a size that grows with the display's width.
class TextScalerFactor final : public Component {
 public:
  float size = 0;
  int screenWidthReference = 1080;

  void start() override;
};

/// Makes the canvas on its object follow the "Gui Camera".
class BonusFrame final : public Component {
 public:
  static void attachToGuiCamera(Object& canvasObject);

  void start() override { attachToGuiCamera(object()); }
};

}  // namespace trevant
