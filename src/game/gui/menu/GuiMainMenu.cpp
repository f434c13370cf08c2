/*
 * Runs the main menu from opening to closing. Opening it brings up the promotion, and the check
 * for a pop-up follows at once or, after an interstitial, when that closes. The buttons pass the
 * player on through the run controller, and the end of the menu takes the promotion down.
 */
#include "game/gui/menu/GuiMainMenu.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/views/ACPView.h"
#include "game/gui/layout/ScreenFitting.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/run/Game.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "platform/Analytics.h"

namespace trevant {

using PnLib::CrossPromotion::AdType;
using PnLib::CrossPromotion::CrossPromotionManager;

namespace {

/// Unlike the stores, the menu closes the promotion step by step: the information panel, then the bubbles.
bool getExistOtherGuis() {
  const auto promotion = CrossPromotionManager::Instance();
  // With no promotion on show the configuration answers. Otherwise the key press is used up by
  // closing one, and true keeps update from quitting.
  if (!promotion || !promotion->ExistAdsShown()) return Configuration::Instance()->getExistOtherGuis();
  promotion->CloseAdShown();
  return true;
}

}  // namespace

GuiMainMenu::GuiMainMenu() {
  onMessage("DisableInput", [this] { DisableInput(); });
  onMessage("EnableInput", [this] { EnableInput(); });
}

void GuiMainMenu::awake() {
  const auto promotion = CrossPromotionManager::Instance();
  const auto view = promotion ? promotion->InstantiateAd() : nullptr;
  // Only an interstitial holds the pop-up back; with another kind of view, or none, it may open at
  // once.
  if (!view || view->adType() != AdType::Interstitial) {
    CheckShowPopup();
    return;
  }
  view->adClosed.connect(*this, [this, view] {
    // Taken off at the first close, so that another close of the same view does not run the check
    // again.
    if (view) view->adClosed.disconnect(*this);
    // The menu may already be marked for destruction when the view closes, and a pop-up would then
    // belong to a screen that is going away.
    if (!object().doomed()) CheckShowPopup();
  });
}

void GuiMainMenu::CheckShowPopup() {
  // Waiting rubies come before the daily gift. GuiRubiesXCoins empties this key when it starts, so
  // the gift can have its turn the next time the menu opens.
  if (prefs().getInt(MyStore::keyRubiesToCoins) >= 1) {
    Game::Instance()->addGui("GuiRubiesXCoins");
  } else if (Configuration::Instance()->getBestScore() >= 1 && DailyRewardTimeSet::Instance()->EnableDailyReward()) {
    Game::Instance()->addGui("GuiDailyGift");
  }
}

void GuiMainMenu::start() {
  BonusFrame::attachToGuiCamera(object());
  // A reference, so the assignment below changes the configuration itself. Values other than these
  // two stay as they are.
  eScene& last = Configuration::Instance()->LastGui;
  if (last == eScene::gameover || last == eScene::pause) last = eScene::none;
}

void GuiMainMenu::update() {
  // The key is tested first because getExistOtherGuis can close a promotion; the other way round
  // it would do so without a key press.
  if (backKeyReleased(*this) && !getExistOtherGuis()) Game::Instance()->QuitGame();
}

void GuiMainMenu::onDestroy() {
  if (const auto promotion = CrossPromotionManager::Instance()) promotion->DestroyAd();
}

void GuiMainMenu::Play() { Game::Instance()->setInitGame(); }

void GuiMainMenu::SelectCharacter() {
  Configuration::Instance()->LastGui = eScene::mainmenu;
  Game::Instance()->setCharacterSelection();
  analytics().logEvent("shop_pressed");
}

void GuiMainMenu::ShowMissions() { Game::Instance()->changeGui("GuiMissions"); }

void GuiMainMenu::Settings() { Game::Instance()->changeGui("GuiSettings"); }

void GuiMainMenu::FreeCoins() { Game::Instance()->addGui("GuiGetFreeCoinsMenu"); }

void GuiMainMenu::OnAchievementsButtonClick() {
  analytics().logEvent("achievement_pressed");
  GoogleServiceManager::Instance()->ShowAchievements();
}

void GuiMainMenu::OnLeaderboardButtonClick() {
  analytics().logEvent("leaderboard_pressed");
  GoogleServiceManager::Instance()->ShowLeaderboards();
}

void GuiMainMenu::Share() { analytics().logEvent("share_pressed"); }

void GuiMainMenu::DisableInput() { object().get<Canvas>()->receivesPointer = false; }

void GuiMainMenu::EnableInput() { object().get<Canvas>()->receivesPointer = true; }

}  // namespace trevant
