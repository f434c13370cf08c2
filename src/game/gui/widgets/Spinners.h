#pragma once

#include "engine/scene/Scene.h"

namespace trevant {

class RotateBackGround final : public Component {
 public:
  static constexpr float degreesPerSecond = 180;

  void update() override {
    object().setLocalRotation(fromEuler(axis::up * degreesPerSecond * gameTime().delta()) * object().localRotation());
  }
};

class RotateBrightness final : public Component {
 public:
  static constexpr float degreesPerSecond = 100;

  void update() override { object().rotate(axis::forward * degreesPerSecond * gameTime().delta()); }
};

class IconRotate final : public Component {
 public:
  static constexpr float degreesPerFrame = 3;

  void update() override { object().rotate(axis::forward * degreesPerFrame); }
};

/// The overlay of the wait for an advertisement. While one is up, the game-over screen ignores the back key.
class GuiWaitingShowAd final : public Component {
 public:
  Handle<Object> m_LoadingIcon;
  /// Degrees a second of real time.
  float m_Speed = 0;

  void update() override { m_LoadingIcon->rotate(axis::forward * m_Speed * gameTime().unscaledDelta()); }
};

}  // namespace trevant
