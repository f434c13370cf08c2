/*
 * Runs the quit dialog. Opening it takes the promotion down and tells the ads, and declining puts
 * both back; the back key counts as declining.
 */
#include "game/gui/menu/GuiExitGame.h"

#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/services/ads/PnAds.h"

namespace trevant {

using PnLib::CrossPromotion::CrossPromotionManager;

void GuiExitGame::start() {
  // Paired with ExitGame in NoButtonOnClick, so another way of closing the dialog has to call that
  // too.
  PnAds::instance()->EnterGame();
  if (const auto promotion = CrossPromotionManager::Instance()) promotion->DestroyAd();
}

void GuiExitGame::update() {
  if (backKeyReleased(*this)) NoButtonOnClick();
}

void GuiExitGame::YesButtonOnClick() { application().quit(); }

void GuiExitGame::NoButtonOnClick() {
  destroy(object());
  if (const auto promotion = CrossPromotionManager::Instance()) promotion->InstantiateAd();
  PnAds::instance()->ExitGame();
}

}  // namespace trevant
