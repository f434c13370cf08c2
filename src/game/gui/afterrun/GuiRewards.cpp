/*
 * Presents the surprise box collected in a run as a chest on a 3D rig. The first press opens it,
 * places the prize inside, credits it and shows the quantity. After a short lock the next press
 * leads to the record screen or on to game over.
 */
#include "game/gui/afterrun/GuiRewards.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/Layers.h"
#include "game/gui/CountUp.h"
#include "game/progress/gifts/SurpriseManager.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/appearance/PlayerPivot.h"
#include "game/run/pickups/PowerUpController.h"
#include "game/run/pickups/SurpriseController.h"
#include "game/services/gameservices/GoogleGameEvents.h"

namespace trevant {
namespace {

constexpr Vec3 chestAngles{336, 24, 353};
constexpr float chestScale = 3.5F;
constexpr float coinsScale = 0.5F;
constexpr float boardsScale = 0.7F;
constexpr float openingSeconds = 0.9F;

Object& putOnStage(const Template& model, Handle<Object> place, Vec3 angles, float scale) {
  Object& made = instantiate(model, {.parent = place, .position = place->position()});
  return made.setLocalEuler(angles).setLocalScale(scale).setLayerDeep(layers::Stage);
}

}  // namespace

void GuiRewards::start() {
  projectionCamera = instantiate(GUI3D);
  const Template chest = Game::Instance()->getPrefabsList()->getPowerUp(ePowerUpType::surprisebox);
  const Handle<Object> rewardPivot = projectionCamera->get<PlayerPivot>()->playerPivot;
  // The handle is kept because opening the chest later needs its animation and its SurprisePoint.
  _reward = putOnStage(chest, rewardPivot, chestAngles, chestScale).get<PowerUpController>();
  _reward->AnimarCofre("IdleCobre");
  _reward->Rotate = false;
}

void GuiRewards::update() {
  if (backKeyReleased(*this)) ButtonClick();
}

void GuiRewards::onDestroy() { destroy(projectionCamera); }

void GuiRewards::ButtonClick() {
  // Guards the back key too, which does not depend on the button being visible.
  if (!interactionEnabled) return;
  if (!opened) {
    open();
  } else if (Game::Instance()->NewRecord) {
    Game::Instance()->changeGui("GuiNewRecord");
  } else {
    Game::Instance()->GameState = eGameState::showgameover;
  }
}

void GuiRewards::open() {
  // Locked for the 0.9 seconds of the invoke below, so a double tap cannot skip the prize.
  setInteraction(false);
  showReward();
  openOrContinueText->SetIdString("taptocontinue_text");
  panelQuantity->setActive(true);
  GoogleGameEvents::OpenSurpriseBox();
  opened = true;
  invoke("enableInteraction", openingSeconds, [this] { setInteraction(true); });
}

void GuiRewards::showReward() {
  const Game& game = *Game::Instance();
  // Relies on the order of the enum: types before boards1 get the coin scale, and boards1 and
  // later ones the board scale.
  const float scale = game.SurpriseType < eSurpriseType::boards1 ? coinsScale : boardsScale;
  const Object& prop =
      putOnStage(game.getPrefabsList()->getSurprise(game.SurpriseType), _reward->SurprisePoint, {}, scale);
  _reward->AnimarCofre("abrirCofre");
  const SurpriseController& surprise = *prop.get<SurpriseController>();
  // Type and quantity come from the component on the prop just created, so the prop has to exist
  // before the prize can be credited.
  SurpriseManager::giveSurprise(surprise);
  text_quantity->text = groupedNumber(surprise.Cantidad);
}

void GuiRewards::setInteraction(bool enabled) {
  interactionEnabled = enabled;
  openOrContinueButton->setActive(enabled);
}

}  // namespace trevant
