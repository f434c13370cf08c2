/*
 * Runs the daily gift from its credit to its closing. start() credits the gift before anything is
 * shown, so leaving early does not forfeit it. A watched video credits once more: a plain quantity
 * counts up on this screen, while a surprise draws a second gift and opens both in a DailyGiftBox.
 * Without a video, a surprise is opened in such a box as this screen closes.
 */
#include "game/gui/gifts/GuiDailyGift.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/gui/CountUp.h"
#include "game/gui/gifts/DailyGiftBox.h"
#include "game/gui/gifts/GuiDayGiftController.h"
#include "game/gui/stores/FreeCoinsPopUps.h"
#include "game/progress/base/Debug2.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/run/Game.h"
#include "game/run/appearance/Prefabs3d.h"

namespace trevant {
namespace {

constexpr int surpriseDay = 3;
constexpr float turnDegreesPerSecond = 100;
/// From this quantity on the count-up takes two seconds, not one.
constexpr int largeQuantity = 100;

}  // namespace

void GuiDailyGift::start() {
  projectionCamera = instantiate(GUI3D);
  gift = SurpriseManager::getDailyGift();
  SurpriseManager::giveDailyGift(gift);
  _dayNumber = SurpriseManager::getDayNumber();
  placeMarker();
  replaceSurprisePanels();
  (videoIsAvailable() ? BtnAcceptGift : BtnDoubleGift)->setActive(false);
  layOutPanels();
  showGift(*projectionCamera->get<Prefabs3d>());
  setTexts();
  gifts::removePromotion();
  // Only days before the last have a clip here; day 2 plays "Day2".
  if (_dayNumber >= 1 && _dayNumber < DailyRewardTimeSet::lastDay) animator->play(fmt::format("Day{}", _dayNumber));
}

void GuiDailyGift::update() {
  if (rotateNormal) ObjectGift->rotate(axis::up * turnDegreesPerSecond * gameTime().delta());
  // exchange() runs only when the back key is released, and lets just the first release through.
  if (backKeyReleased(*this) && !std::exchange(_pressedBack, true)) onBackKey();
}

void GuiDailyGift::onDestroy() {
  RewardedVideoScreen::onDestroy();
  // On day 3 this is left to the DailyGiftBox, which makes the same call when it is destroyed.
  if (_dayNumber != surpriseDay) gifts::restorePromotion();
  destroy(projectionCamera);
  destroy(ObjectGift);
}

void GuiDailyGift::OnDoubleButton() {
  BtnDoubleGift->setActive(false);
  Marcador->setActive(false);
  requestVideo();
}

void GuiDailyGift::onVideoAnswer(bool watched) {
  if (!watched) {
    Game::Instance()->addGui("GuiSkippedAd")->get<GuiSkippedAd>()->AddCloseCallback(whileAlive(*this, [this] {
      ClosePopupSkippedAd();
    }));
    return;
  }
  _pressedBtnDouble = true;
  if (gift.Gift == eDailyGift::surprise) {
    doubleSurprise();
  } else if (gift.Gift == eDailyGift::coin || gift.Gift == eDailyGift::consumableBoard) {
    doubleQuantity();
  }
}

void GuiDailyGift::ClosePopupSkippedAd() {
  if (videoIsAvailable()) BtnDoubleGift->setActive(true);
}

void GuiDailyGift::doubleQuantity() {
  // Credits the same gift a second time. CantMulti affects only the number shown, so the two agree
  // only while it is 2.
  SurpriseManager::giveDailyGift(gift);
  BtnAcceptGift->setActive(true);
  const int currentValue = gift.Quantity;
  const int currentMulti = gift.Quantity * CantMulti;
  // The first argument is a rate per second: with a multiplier of 2, 40 counts up to 80 in one
  // second at 1, and 100 to 200 in two seconds at 0.5.
  startRoutine(countUp(currentValue < largeQuantity ? 1 : 0.5F, [=, this](float fraction) {
    TextQuantityGift->text = "X " + groupedNumber(countedValue(currentValue, currentMulti, fraction));
    TextQuantityGiftPopup->text = TextQuantityGift->text;
  }));
}

void GuiDailyGift::doubleSurprise() {
  makeWayForBox();
  const sDailyGift second = SurpriseManager::getDailyGift();
  SurpriseManager::giveDailyGift(second);
  // As a part of this screen it is no screen of its own.
  _instancePanelSurprice = instantiate(PanelBox, {.parent = object()}).setTag({}).get<DailyGiftBox>();
  // setgift() must come before the box's start(). The box is a child here, so closing it destroys
  // the common root and this screen too.
  _instancePanelSurprice->setgift(gift, second);
}

void GuiDailyGift::OnAcceptButton() {
  if (_dayNumber == surpriseDay) {
    ShowPopupInfoGift();
  } else {
    gifts::closeScreen(object());
  }
}

void GuiDailyGift::onBackKey() {
  // After a surprise has been doubled, the box on this screen handles the back key itself.
  if (gift.Gift != eDailyGift::surprise || !_pressedBtnDouble) ShowPopupInfoGift();
}

void GuiDailyGift::ShowPopupInfoGift() {
  if (gift.Gift == eDailyGift::surprise) {
    makeWayForBox();
    // A doubled surprise already has its box. The one made here gets no parent, so it can outlast
    // the screen that closes below.
    if (!_instancePanelSurprice && !_pressedBtnDouble) {
      _instancePanelSurprice = instantiate(PanelBox).get<DailyGiftBox>();
      _instancePanelSurprice->setgift(gift);
    }
    Marcador->setActive(false);
  }
  gifts::closeScreen(object());
}

void GuiDailyGift::makeWayForBox() {
  for (const Handle<Object>& part : {_panelPrincipal, Brightness, ObjectGift}) part->setActive(false);
  for (const Handle<Object>& panel : giftsPanelsArray) panel->setActive(false);
  // gift.Gift says only that this is a surprise; what lies inside is in gift.Surprise.
  switch (gift.Surprise) {
    case eDailyGift::coin: iconCoin->setActive(true); break;
    case eDailyGift::consumableBoard: iconRuby->setActive(true); break;
    case eDailyGift::board: iconBoard->setActive(true); break;
    case eDailyGift::character:
    case eDailyGift::skin: iconSkin->setActive(true); break;
    case eDailyGift::surprise: break;
  }
}

void GuiDailyGift::DestroyGUI() const { destroy(object().parent()); }

void GuiDailyGift::onGPGLogin() { DebugWrapper::Debug2::Log("GuiDailyGift.cs - onGPGLogin()"); }

void GuiDailyGift::onGPGLogout() { DebugWrapper::Debug2::Log("GuiDailyGift.cs - onGPGLogout()"); }

}  // namespace trevant
