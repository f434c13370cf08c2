#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

class Camera;

/// Fractions of the camera's view, from its bottom-left corner.
using RectDefinition = Rect;

enum class PivotPosition {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

/// A group of sprites, or else of colliders, and the part of the view that it must fit into.
struct GuiComponent {
  Handle<Object> pivot;
  /// Stretches the group to fill its rectangle; without it a group only shrinks.
  bool scaleUp = false;
  RectDefinition boundRect;
  PivotPosition pivotPosition = PivotPosition::TopLeft;
  /// Takes the smallest factor of all the groups that share.
  bool shareScale = false;
  Color boundColor{1};
};

/// Fits a layout in the world to the view of the "Gui Camera".
class GuiScaler final : public Component {
 public:
  /// Fits again in the next frame.
  bool debugScale = false;
  std::vector<GuiComponent> GuiComponents;
  Handle<Camera> _guiCamera;
  bool sameScaleForAll = false;
  bool showGizmos = false;
  float minScaleFactor = 1;

  void Scale();

  void start() override { Scale(); }
  void update() override;

 private:
  void fit(const GuiComponent& group, const Rect& room);
};

}  // namespace trevant
