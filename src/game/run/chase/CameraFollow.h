#pragma once

#include "engine/scene/Object.h"

namespace trevant {

class Camera;
class PlayerController;

/// Keeps the "Main Camera" behind and above the character.
class CameraFollow final : public Component {
 public:
  /// The view of the main menu.
  static constexpr Vec3 menuPosition{4.66F, 1.05F, -16.17F};
  static constexpr Vec3 menuAngles{347.19F, 286.16F, 2.22F};
  static constexpr float menuFieldOfView = 80.5F;
  /// The camera looks at a point this high over the character's feet.
  static constexpr float lookHeight = 2.5F;

  // Set by the scene.
  /// The camera stays where it is.
  bool _debug = false;
  /// The ceilings that the camera ducks under.
  LayerMask _layerGround = 0;
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float distanceJetPack = 10;
  float heightJetPack = 2;
  float fov = 45;
  float fovJetPack = 95;
  /// The flash of a hoverboard's save: a child with a `ClipPlayer`.
  Handle<Object> _destelloBoard;
  float _destelloBoardMaxTimer = 0;

  Handle<PlayerController> ControllerPlayer;
  /// The camera follows.
  bool GameStarted = false;

  void Init();
  void setPlay();
  void setPlayContinue();
  void setInitGameAnimation();
  void showDestello();
  void ForceChangePosition(Vec3 to);

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  void jumpBehindPlayer(float x);
  /// Eases the view towards that of the character's state; answers whether the height is to follow.
  bool adaptToPlayer(Vec3 player, float fraction);
  void duckUnderCeiling(Vec3 player);
  Quat lookRotationAt(Vec3 player) const;

  Handle<Camera> _camera;
  Vec3 position{};
  float _currentDistance = 0;
  float _currentHeight = 0;
  float _currentFov = 0;
  float _destelloBoardTimer = 0;
  float _deltaTime = 0;
  bool following = false;
};

/// Adapts the camera beside it to the screen's shape, once.
class FitViewport final : public Component {
 public:
  enum class ScaleMode { stretch, scaleAndCrop, scaleToFit };

  float virtualAspectRatio = 1;
  ScaleMode scaleMode = ScaleMode::stretch;

  void start() override;
};

}  // namespace trevant
