#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace trevant {

/// The light and air that a camera sees.
struct Atmosphere {
  /// Towards the sun.
  Vec3 sunDirection{0.45F, 0.78F, -0.45F};
  Color sunColor = rgb(0xFFF6E5);
  Color shadeColor = rgb(0x9FA8D0);
  Color skyColor = rgb(0x3D9BF2);
  /// Also the fog's colour.
  Color horizonColor = rgb(0xCDEBFF);
  float fogStart = 60;
  float fogEnd = 115;
  /// How strongly the clouds, and the hills on the horizon, show.
  float clouds = 1;
  /// Without it the materials' bend is ignored, as on the stage of a screen.
  bool bends = true;
};

/// Cameras and canvases are drawn in one order: by `depth` and `sortingOrder`, then by age.
class Camera final : public Component {
 public:
  enum class Clear { sky, color, depthOnly };

  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height of an orthographic view.
  float orthographicSize = 5;
  float nearPlane = 0.3F;
  float farPlane = 130;
  int depth = 0;
  LayerMask cullingMask = allLayers;
  Clear clear = Clear::depthOnly;
  Color background{0, 0, 0, 1};
  /// In fractions of the display.
  Rect viewport{{0, 0}, {1, 1}};
  /// Replaces the viewport's own ratio.
  std::optional<float> fixedAspect;
  Atmosphere atmosphere;

  float aspect() const;
  /// The viewport in pixels of the display.
  Rect pixelRect() const;
  /// Half the height of what is seen that far in front of the camera.
  float halfHeightAt(float distance) const;
  Mat4 projection() const;
  /// Pixels in x and y; z is the distance in front of the camera.
  Vec3 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec3 screen) const;
  Ray screenRay(Vec2 screen) const;
};

/// The camera on the object tagged "MainCamera".
Handle<Camera> mainCamera();

}  // namespace trevant
