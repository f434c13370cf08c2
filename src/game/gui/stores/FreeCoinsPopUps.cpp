/*
 * Pays out free coins and handles the offers that lead to them. An offer asks for a rewarded video
 * and gets its answer in onVideoAnswer: a watched one swaps the offer for GuiFreeCoins, a skipped
 * one leaves it open under a notice. The back key does the same as each pop-up's own closing
 * button.
 */
#include "game/gui/stores/FreeCoinsPopUps.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/gui/stores/GuiStore.h"
#include "game/gui/stores/StoreWidgets.h"
#include "game/gui/widgets/Spinners.h"
#include "game/progress/Configuration.h"
#include "game/progress/blocks/SavedText.h"
#include "game/run/Game.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {

using PnLib::CrossPromotion::CrossPromotionManager;

void GuiFreeCoins::openForVideo() {
  // The amount has to be in place before start runs, since start reads it; the default would
  // credit 0 coins.
  Game::Instance()->addGui("GuiFreeCoins")->get<GuiFreeCoins>()->RewardCoinsQuantity =
      static_cast<float>(ServerParameters::Instance()->FreeCoinsAdReward);
}

void GuiFreeCoins::start() {
  const int coins = wholePart(RewardCoinsQuantity);
  MyStore::Instance()->earnCoins(coins);
  MyStore::Instance()->Save();
  _freeCoinsQuantity->text = Configuration::GetPointLanguage(coins);
  CrossPromotionManager::Instance()->DestroyAd();
}

void GuiFreeCoins::update() {
  if (backKeyReleased(*this)) Close();
}

void GuiFreeCoins::Close() {
  // An open store shows the new count. With no store there, the cross-promotion ad that start took
  // down is put back.
  if (const Handle<GuiStore> store = findOfType<GuiStore>()) {
    store->UpdateCoins();
  } else {
    CrossPromotionManager::Instance()->InstantiateAd();
  }
  destroy(object());
}

void FreeCoinsOffer::onVideoAnswer(bool watched) {
  if (watched) {
    destroy(object());
    GuiFreeCoins::openForVideo();
  } else {
    showSkippedNotice();
    refreshVideoButton();
  }
}

void GuiGetFreeCoinsMenu::update() {
  if (backKeyReleased(*this)) Close();
}

void GuiGetFreeCoinsMenu::FreeCoinsVideo() {
  if (videoIsAvailable()) requestVideo();
}

void GuiGetFreeCoinsMenu::Close() {
  if (!findOfType<GuiWaitingShowAd>()) destroy(object());
}

void GuiGetFreeCoinsMenu::refreshVideoButton() { RewardedButton->get<ButtonVideo>()->CheckVideo(); }

void GuiNoCoins::update() {
  if (backKeyReleased(*this)) No();
}

void GuiNoCoins::ShowVideo() {
  if (videoIsAvailable()) {
    requestVideo();
  } else {
    // The video may have gone since the button was last refreshed; this hides the button.
    refreshVideoButton();
  }
}

void GuiNoCoins::No() { destroy(object()); }

void GuiNoCoins::refreshVideoButton() { btnVideo->setActive(videoIsAvailable()); }

void GuiSkippedAd::update() {
  if (backKeyReleased(*this)) AcceptButton();
}

void GuiSkippedAd::AcceptButton() {
  // The member is emptied before the call, so a callback that closes the notice again does not run
  // twice.
  if (const auto callback = std::exchange(m_closeCallback, nullptr)) callback();
  destroy(object());
}

void GuiOfferWallReward::Close() { destroy(object()); }

}  // namespace trevant
