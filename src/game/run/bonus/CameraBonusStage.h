#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

class Animator;
class CameraFollow;
class ClipPlayer;
class EffectCameraSmoke;

/// The main camera's way into a bonus stage. It is enabled for the transition only.
class CameraBonusStage final : public Component {
 public:
  CameraBonusStage();

  // Set by the scene.
  Handle<EffectCameraSmoke> effectCameraSmoke;
  Handle<Animator> animator;
  Handle<ClipPlayer> animation;
  Handle<CameraFollow> cameraFollow;

  // Set by the stage's manager.
  bool isTutorial = false;
  bool showTransitionEffects = false;
  eTypeBonusStage bonusType = eTypeBonusStage::bonusChina;
  /// Builds the stage.
  std::function<void()> callback;

  void StartAnimation();
  void AnimationCallback();
  void playAnimation();
  static void StartTime();
  void enableCameraFollow();
  void disableCameraFollow();
  /// Ends a transition where it stands: no stage is built and no screen opens.
  void cancelTransition();

  void onEnable() override;

 private:
  void handBackCamera();
  void openTitleCard() const;

  bool isInit = false;
};

/// The smoke before the camera that hides the moves into and out of a stage. Its clips' events drive the transition.
class EffectCameraSmoke final : public Component {
 public:
  EffectCameraSmoke();

  void playAnimationTutorial() { play("ShowSmokeBonusTutorial"); }
  void playAnimationNormal() { play("ShowSmokeBonusNormal"); }
  void playFinishAnimation() { play("ShowSmokeBonusFinish"); }
  void changePositionTutorial() { changePositionNoTutorial(); }
  void changePositionNoTutorial();
  void alertPlayAnimationCamera();
  void deActivate();

  void awake() override;
  void update() override;

 private:
  void play(std::string_view state);

  Handle<CameraBonusStage> cameraBonus;
  Handle<Animator> animator_;
};

}  // namespace trevant
