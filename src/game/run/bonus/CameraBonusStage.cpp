/*
 * Carries the main camera into a bonus stage behind a smoke effect. Enabling CameraBonusStage
 * slows time and plays a smoke clip, whose events call back by message name: one builds the stage
 * through callback, another starts the camera's own animation, and enableCameraFollow() hands the
 * camera back and opens the title card. Without transition effects StartAnimation() builds the
 * stage and hands the camera back at once. isInit marks a transition that has not reached its
 * title card.
 */
#include "game/run/bonus/CameraBonusStage.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "game/gui/hud/GuiHud.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/chase/CameraFollow.h"

namespace trevant {
namespace {

constexpr float slowMotion = 0.5F;

}  // namespace

CameraBonusStage::CameraBonusStage() {
  onMessage("StartTime", StartTime);
  onMessage("enableCameraFollow", [this] { enableCameraFollow(); });
}

void CameraBonusStage::onEnable() {
  if (showTransitionEffects) gameTime().scale = slowMotion;
  StartAnimation();
}

void CameraBonusStage::StartAnimation() {
  animation->setEnabled(false);
  isInit = true;
  if (!showTransitionEffects) {
    StartTime();
    if (callback) callback();
    enableCameraFollow();
  } else if (isTutorial) {
    effectCameraSmoke->playAnimationTutorial();
  } else {
    effectCameraSmoke->playAnimationNormal();
  }
}

void CameraBonusStage::AnimationCallback() {
  if (isTutorial) disableCameraFollow();
  if (callback) callback();
}

void CameraBonusStage::playAnimation() {
  animator->setEnabled(true);
  animator->restart("ShowBonusStage");
}

void CameraBonusStage::StartTime() { gameTime().scale = Common::cTimeScale; }

void CameraBonusStage::disableCameraFollow() { cameraFollow->setEnabled(false); }

void CameraBonusStage::enableCameraFollow() {
  handBackCamera();
  // In the tutorial following has been off since AnimationCallback(), so it resumes from where the
  // camera now stands.
  if (isTutorial) cameraFollow->ForceChangePosition(object().position());
  // Clearing isInit here means that a later clip event calling this again opens no second card.
  if (std::exchange(isInit, false)) openTitleCard();
}

void CameraBonusStage::handBackCamera() {
  cameraFollow->setEnabled(true);
  animation->setEnabled(true);
  animator->setEnabled(false);
  // Disabling itself lets the manager's next setEnabled(true) run onEnable() again.
  setEnabled(false);
}

void CameraBonusStage::openTitleCard() const {
  const auto game = Game::Instance();
  if (showTransitionEffects) {
    game->destroyGui();
  } else if (const auto hud = findOn<GuiHud>("GuiHud(Clone)")) {
    hud->hideHud();
  }
  const auto label = game->addGui("guiStartBonusStage")->getInChildren<Language::Components::StringLanguageSettings>();
  label->SetIdString(bonusType == eTypeBonusStage::bonusDowntown ? "text_downtown" : "text_china_town");
}

void CameraBonusStage::cancelTransition() {
  // While isInit is set, time may still be slowed, so it is restored. Clearing the flag also keeps
  // a late event from opening the card, and dropping callback below keeps the stage from being
  // built.
  if (std::exchange(isInit, false)) StartTime();
  callback = nullptr;
  effectCameraSmoke->object().setActive(false);
  handBackCamera();
}

EffectCameraSmoke::EffectCameraSmoke() {
  onMessage("changePositionTutorial", [this] { changePositionTutorial(); });
  onMessage("changePositionNoTutorial", [this] { changePositionNoTutorial(); });
  onMessage("alertPlayAnimationCamera", [this] { alertPlayAnimationCamera(); });
  onMessage("deActivate", [this] { deActivate(); });
}

void EffectCameraSmoke::awake() {
  cameraBonus = object().getInParents<CameraBonusStage>();
  animator_ = object().get<Animator>();
}

// The clips run on real time, and their events would close the pause screen.
void EffectCameraSmoke::update() { animator_->speed = Game::Instance()->GameState == eGameState::pause ? 0 : 1; }

void EffectCameraSmoke::play(std::string_view state) {
  // deActivate() and alertPlayAnimationCamera() switch the object off, so it has to be on again
  // before the clip restarts.
  object().setActive(true);
  animator_->restart(state);
}

void EffectCameraSmoke::changePositionNoTutorial() {
  Game::Instance()->destroyGui();
  cameraBonus->AnimationCallback();
}

void EffectCameraSmoke::alertPlayAnimationCamera() {
  object().setActive(false);
  cameraBonus->playAnimation();
}

void EffectCameraSmoke::deActivate() {
  cameraBonus->enableCameraFollow();
  object().setActive(false);
}

}  // namespace trevant
