#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

class Camera;
class SpriteRenderer;
class TextMesh;
struct Touch;

/// Darkens a button in the world while a ray from the "Gui Camera" through a finger meets its collider.
class ButtonEffect final : public Component {
 public:
  LayerMask _layer = 0;
  Color ColorPressed{0.5F, 0.5F, 0.5F, 1};
  Color ColorStay{0.5F, 0.5F, 0.5F, 1};
  Color ColorRelease{1};
  /// None are all the sprites under the object.
  std::vector<Handle<SpriteRenderer>> ButtonRenders;
  std::vector<Handle<TextMesh>> FontRenderers;
  float TimeInSeconds = 0.5F;
  bool Animate = true;

  /// Switches the reading of touches.
  void State(bool reading) { state = reading; }
  void setReleased() { released = true; }
  void OnPointerRelease() { setReleased(); }
  void CheckTouch();
  /// The mouse is a finger.
  void CheckOnEditor() { CheckTouch(); }

  void onEnable() override { setReleased(); }
  void start() override;
  void update() override;

 private:
  bool isUnder(const Touch& touch) const;
  void hold(Color color);
  void paint(Color color);

  Handle<Camera> _camera;
  float accumTime = 0;
  bool released = true;
  bool state = true;
};

}  // namespace trevant
