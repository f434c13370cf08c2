#pragma once

#include "engine/scene/Template.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/gifts/SurpriseManager.h"

namespace trevant {

/// The pop-up in which the player opens one surprise box, or two in turn. Their contents were credited before.
class DailyGiftBox final : public Component {
 public:
  Handle<Text> TextTitle;
  Handle<StringLanguageSettings> TextDay;
  Handle<StringLanguageSettings> TextBtnAccept;
  Handle<Text> text_quantity;
  Handle<Object> BtnAccept;
  Handle<Object> _panelvalue;
  /// Its `ClipPlayer` has the clip "abrirCofre": the chest opens.
  Template _surpriseBox;
  Template _modelCoins;
  Template _modelBoard;
  /// Seconds from opening a box to its prize.
  float _timecreateGift = 0;
  Template GUI3D;

  void start() override;
  void update() override;
  void onDestroy() override;

  /// The opener calls one of these before the pop-up starts.
  void setgift(const sDailyGift& only);
  void setgift(const sDailyGift& first, const sDailyGift& second);
  void OnButton();
  void CreateGift();

 private:
  void placeBox();
  void announceNextBox();
  void openBox();
  void showSecondBox();

  sDailyGift gift;
  sDailyGift gift2;
  Handle<Object> projectionCamera;
  Handle<Object> PointShowGift;
  Handle<Object> _instanceBox;
  Handle<Object> _instanceSurprice;
  int cantBox = 1;
  bool isDouble = true;
  bool isCloseBox = true;
  /// Gates the back key, not the button.
  bool interactionEnabled = true;
};

}  // namespace trevant
