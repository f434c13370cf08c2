/*
 * Carries what the stores share: the coin count, the free-coins video, the tabs and the handling
 * of a purchase's answer. The tabs, the video and the back key ask ready() first, so a store that
 * is still loading ignores them.
 */
#include "game/gui/stores/GuiStore.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/gui/layout/CheckPositionGui.h"
#include "game/gui/stores/FreeCoinsPopUps.h"
#include "game/gui/stores/StoreWidgets.h"
#include "game/progress/Configuration.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/audio/SoundManager.h"

namespace trevant {
namespace {

constexpr float bannerFactor = 0.5F;

}  // namespace

void GuiStore::start() {
  CheckPositionGui::placeBannerPivot(bannerPositionPivot, bannerFactor);
  UpdateCoins();
}

void GuiStore::update() {
  // Pop-ups read the same key, so the store leaves it to them while one is open; otherwise one
  // release could close both.
  if (ready() && backKeyReleased(*this) && !Configuration::Instance()->getExistOtherGuis()) Back();
}

void GuiStore::UpdateCoins() {
  text_coins->text = Configuration::GetPointLanguage(MyStore::Instance()->FindCoin()->count());
  refreshVideoButton();
}

void GuiStore::UpdateRevives() {
  text_revives->text = Configuration::GetPointLanguage(MyStore::Instance()->FindRevives()->count());
}

void GuiStore::FreeCoinsVideo() {
  if (!ready()) return;
  if (videoIsAvailable()) {
    requestVideo();
  } else {
    refreshVideoButton();
  }
}

void GuiStore::onVideoAnswer(bool watched) {
  if (watched) {
    GuiFreeCoins::openForVideo();
  } else {
    showSkippedNotice();
  }
  // The pop-up credits its coins when it starts and refreshes the count when it closes; this call
  // brings the video button up to date.
  UpdateCoins();
}

void GuiStore::refreshVideoButton() {
  if (!btn_freecoinsVideo) return;
  if (const Handle<ButtonVideo> look = btn_freecoinsVideo->get<ButtonVideo>()) {
    look->CheckVideo();
  } else {
    // A button without a ButtonVideo cannot show that no video is there, so it is hidden.
    btn_freecoinsVideo->setActive(videoIsAvailable());
  }
}

void GuiStore::GoCharacter() { openTab(&Game::setCharacterSelection); }

void GuiStore::GoBoards() { openTab(&Game::setBoardSelection); }

void GuiStore::GoConsumables() {
  // The qualified call notes the store even where leaveByTab is overridden to do nothing, as in
  // the carousel stores. It needs its own ready() test, because openTab's comes later.
  if (ready()) GuiStore::leaveByTab();
  openTab(&Game::setConsumableStore);
}

void GuiStore::GoStore() { openTab(&Game::setStore); }

void GuiStore::Back() {
  gameTime().scale = Common::cTimeScale;
  Game::Instance()->setMainMenu();
}

void GuiStore::leaveByTab() { Configuration::Instance()->LastGui = eScene::store; }

void GuiStore::openTab(void (Game::*open)()) {
  if (!ready()) return;
  leaveByTab();
  std::invoke(open, *Game::Instance());
}

MyStore::Callback GuiStore::purchase(std::function<void(const Product&)> onSuccess) {
  return [onSuccess = std::move(onSuccess)](const TransactionVirtual& transaction, bool success) {
    if (!success) {
      Game::Instance()->addGui("GuiNoCoins");
      return;
    }
    // Played before onSuccess, which may change the screen.
    Game::Instance()->Sounds->PlayBuySuccess();
    onSuccess(*transaction.product);
  };
}

}  // namespace trevant
