#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "game/gui/RewardedVideo.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/gifts/SurpriseManager.h"

namespace trevant {

class Animator;
class DailyGiftBox;
class Prefabs3d;

/// The gift screen of days 1 to 4. It credits the gift when it starts, shows it, and offers to double it for a video.
class GuiDailyGift final : public RewardedVideoScreen {
 public:
  Handle<Object> _panelPrincipal;
  /// The glow behind the gift.
  Handle<Object> Brightness;
  /// "Signo": the question mark of a surprise.
  Handle<Object> SpriteSigno;
  /// "Marcador": points at today. On day 2 it stands above `pivotLeft`, and on day 4 as far to the right.
  Handle<Object> Marcador;
  Handle<Object> pivotLeft;
  Handle<Object> BtnDoubleGift;
  Handle<Object> BtnAcceptGift;
  Handle<Object> BtnClose;
  Handle<Text> TextQuantityGift;
  Handle<Text> TextQuantityGiftPopup;
  Handle<StringLanguageSettings> TextDaySubTittle;
  /// The labels and the panels of days 1 to 5, and the slots that take the four panels other than today's.
  std::array<Handle<StringLanguageSettings>, 5> TextDay;
  std::array<Handle<Object>, 5> giftsPanelsArray;
  std::array<Handle<Object>, 4> positionsArray;
  Handle<Object> iconCoin;
  Handle<Object> iconRuby;
  Handle<Object> iconBoard;
  Handle<Object> iconSkin;
  Template PanelBox;
  int CantMulti = 2;
  Handle<Animator> animator;
  Template GUI3D;

  void start() override;
  void update() override;
  void onDestroy() override;

  void OnAcceptButton();
  void OnButtonClose() { OnAcceptButton(); }
  void OnDoubleButton();
  void ClosePopupSkippedAd();
  void DestroyGUI() const;
  static void onGPGLogin();
  static void onGPGLogout();

 private:
  // GuiDailyGift.cpp
  void onVideoAnswer(bool watched) override;
  void doubleQuantity();
  void doubleSurprise();
  void onBackKey();
  void ShowPopupInfoGift();
  void makeWayForBox();
  // GuiDailyGiftLook.cpp
  void placeMarker() const;
  void replaceSurprisePanels();
  void layOutPanels();
  void setTexts() const;
  void showGift(const Prefabs3d& models);
  void showTurning(Handle<Object> model);
  void showSurprise(Handle<Object> box);
  void showBoard(Object& pivot);
  void showCharacter();
  void offerNoDoubling() const;

  Handle<Object> projectionCamera;
  Handle<Object> ObjectGift;
  Handle<DailyGiftBox> _instancePanelSurprice;
  sDailyGift gift;
  int _dayNumber = 0;
  bool rotateNormal = false;
  bool _pressedBtnDouble = false;
  bool _pressedBack = false;
};

}  // namespace trevant
