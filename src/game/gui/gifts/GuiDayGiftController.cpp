/*
 * Picks the gift screen by the day number and creates it under the controller; the functions in
 * gifts let the screens close, move the promotion out of the way and build a character model.
 * closeScreen destroys everything from the root down, so when the controller is part of that
 * hierarchy its onDestroy passes the closing on to OnClose.
 */
#include "game/gui/gifts/GuiDayGiftController.h"

#include "game/Layers.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/progress/Configuration.h"
#include "game/progress/base/Debug2.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/progress/gifts/SurpriseManager.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

using PnLib::CrossPromotion::CrossPromotionManager;

constexpr Vec3 modelBirthplace{-0.2F, 2, -17};
// The middle angle is half a turn and 6 degrees more.
constexpr Vec3 modelAngles{8, 186, 0};

}  // namespace

void GuiDayGiftController::awake() {
  DebugWrapper::Debug2::Log("----GuiDailyGiftController----");
  const bool lastDay = SurpriseManager::getDayNumber() == DailyRewardTimeSet::lastDay;
  instantiate(lastDay ? DailyGift5 : DailyGift1234, {.parent = object()});
}

void GuiDayGiftController::onDestroy() {
  if (OnClose) OnClose();
}

void gifts::closeScreen(Object& screen) {
  // Outside a run there may be no runner to dress, and the screen still closes.
  if (const auto runner = Game::Instance()->getPlayerController()) {
    runner->setSkin(Configuration::Instance()->getSkinType());
  }
  destroy(screen.root());
}

void gifts::removePromotion() {
  if (const auto promotion = CrossPromotionManager::Instance()) promotion->DestroyAd();
}

void gifts::restorePromotion() {
  // During shutdown the promotion must not be created anew.
  if (const auto promotion = CrossPromotionManager::Instance(); promotion && !shuttingDown())
    promotion->InstantiateAd();
}

Object& gifts::createModel(eCharacterType character, eSkinType skin, Object& parent) {
  Object& model = *PrefabsList::getPlayer(character, {.position = modelBirthplace, .rotation = fromEuler(modelAngles)});
  model.setParent(parent);
  PlayerController& player = *model.get<PlayerController>();
  player.InCharacterSelection = true;
  player.setSkin(skin);
  player.CharacterState = eCharacterState::Idle;
  return model.setLayerDeep(layers::Stage);
}

}  // namespace trevant
