/*
 * Reacts to the character touching triggers around and inside bonus stages, and ignores other
 * colliders. An entrance creates the stage's manager and then removes itself; the other triggers
 * start the pogo jump, fail the stage past the chest, or step the tutorial screen. UtilsBonus is
 * no trigger: it adjusts its object once, in start().
 */
#include "game/run/bonus/BonusTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/Tags.h"
#include "game/gui/hud/GuiTutorialBonusStage.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/bonus/ABonus.h"
#include "game/run/bonus/ManagerBonusStage.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

bool isPlayer(const Collider& collider) { return collider.object().hasTag(tags::Player); }

}  // namespace

void BonusStage::onTriggerEnter(Collider& other) {
  constexpr float removalDelay = 0.01F;
  if (!isPlayer(other)) return;
  // The type has to be set before the manager's start() enables the camera transition, which reads
  // these settings at once.
  instantiate(bonusManager).get<ManagerBonusStage>()->settingsBonusStage(typeBonusStage);
  destroy(object().parent(), removalDelay);
}

void PogoBonusStage::start() { portal->setActive(false); }

void PogoBonusStage::onTriggerEnter(Collider& other) {
  if (!isPlayer(other)) return;
  other.object().get<PlayerController>()->PogoBonus = true;
  portal->setActive(true);
  Game::Instance()->Sounds->playPowerUp(ePowerUpType::pogo);
}

void SkipChestDowntown::onTriggerEnter(Collider& other) {
  if (!isPlayer(other)) return;
  ABonus::current()->continueGame(false);
  destroy(object().parent());
}

void TutorialTriggerBonus::onTriggerEnter(Collider& other) {
  if (!isPlayer(other)) return;
  // Looked up when first needed and kept, because onTriggerExit() acts on the screen found here
  // and does nothing without one.
  if (!guiTutorial) guiTutorial = findOn<GuiTutorialBonusStage>("GuiTutorialBonusStage(Clone)");
  // Without the screen nothing would start the time again.
  if (!guiTutorial) return;
  if (stopTimeEnter) gameTime().scale = Common::cNearStopTimeScale;
  guiTutorial->setState(_state);
}

void TutorialTriggerBonus::onTriggerExit(Collider& other) {
  if (!isPlayer(other) || !guiTutorial) return;
  if (disableGui) guiTutorial->disableGui();
  if (destroyGui) destroy(guiTutorial->object());
}

void UtilsBonus::start() {
  const auto game = Game::Instance();
  // Without a Game the object is hidden too.
  if (disabledObject) object().setActive(game && game->IsBonus());
  if (reposicionCenter) object().setPosition({});
}

}  // namespace trevant
