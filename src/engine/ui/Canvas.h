#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"

namespace trevant {

/// The root of an interface. It scales its object so that it fills the view of an orthographic camera and is at
/// least `referenceSize` canvas units large; objects under it therefore have meaningful world positions.
/// A canvas under another one only gives its subtree a sorting order of its own.
class Canvas final : public Overlay {
 public:
  Vec2 referenceSize{1080, 1920};
  /// None: a view of half height 5 around the world's origin.
  Handle<Camera> worldCamera;
  bool receivesPointer = true;
  /// A screen: the topmost one alone sees the back key.
  bool screen = false;
  /// Holds game time and hides all input from the game while it is up.
  bool holdsGame = false;

  /// The outermost canvas around this one, which may be this one.
  const Canvas& outermost() const;
  /// The display in canvas units, and the pixels that one of them covers.
  Vec2 size() const;
  float pixelsPerUnit() const;
  /// Where a point of the world that lies on this canvas is on the display.
  Vec2 toPixels(Vec3 world) const;
  /// Fits an outermost canvas to the display and places all rectangles under it.
  void layOut();

  void awake() override { fitToView(); }
  void onEnable() override;
  void onDisable() override;
  void paint(Painter& painter) override;

 private:
  friend class UiSystem;

  void fitToView();
  void holdGame(bool held);

  bool holding_ = false;
};

/// The back key was released in this frame, and `asker` is on or under the screen that was on top at that
/// moment. While no screen is up, everyone is told.
bool backKeyReleased(const Component& asker);
bool backKeyPressed(const Component& asker);

/// Fades, or takes the pointer from, everything under it.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool blocksPointer = true;
};

}  // namespace trevant
