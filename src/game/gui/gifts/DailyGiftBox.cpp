/*
 * Leads the player through one or two surprise boxes with a single button. setgift() places a
 * closed box; OnButton() opens it, then either brings on the second box or destroys the pop-up
 * with its whole root. `isCloseBox` and `isDouble` hold the place in this sequence, and delayed
 * calls show the prize and free the back key.
 */
#include "game/gui/gifts/DailyGiftBox.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/Layers.h"
#include "game/gui/CountUp.h"
#include "game/gui/gifts/GuiDayGiftController.h"
#include "game/localisation/LanguageSettings.h"
#include "game/run/appearance/PlayerPivot.h"

namespace trevant {
namespace {

using Language::LanguageSettings;

constexpr Vec3 boxPlace{0, -5, 12};
constexpr float boxScale = 4;
constexpr Vec3 prizePlace{0, 2.3F, -8};
constexpr float prizeScale = 8;
constexpr float openingSeconds = 0.9F;

}  // namespace

void DailyGiftBox::setgift(const sDailyGift& only) {
  isDouble = false;
  gift = only;
  placeBox();
  TextTitle->text = LanguageSettings::GetString("todaygift_text");
}

void DailyGiftBox::setgift(const sDailyGift& first, const sDailyGift& second) {
  isDouble = true;
  gift = first;
  gift2 = second;
  placeBox();
  announceNextBox();
}

void DailyGiftBox::start() {
  projectionCamera = instantiate(GUI3D);
  PointShowGift = projectionCamera->get<PlayerPivot>()->playerPivot;
  // setgift() made the box before PointShowGift was known, so the box had no parent yet; it is
  // attached now, with its local place and scale kept.
  if (_instanceBox) _instanceBox->setParent(PointShowGift, Keep::local);
  TextDay->SetAttribute({std::to_string(SurpriseManager::getDayNumber())});
}

void DailyGiftBox::update() {
  if (interactionEnabled && backKeyReleased(*this)) OnButton();
}

void DailyGiftBox::onDestroy() {
  gifts::restorePromotion();
  destroy(projectionCamera);
}

/// The prize of the box before must not turn up over the new one.
void DailyGiftBox::placeBox() {
  // The button works even before the prize is due, so the delayed call may still be pending when
  // the second box comes.
  cancelInvoke("CreateGift");
  destroy(_instanceBox);
  _instanceBox = instantiate(_surpriseBox, {.parent = PointShowGift});
  _instanceBox->setLocalPosition(boxPlace).setLocalScale(boxScale).setLayerDeep(layers::Stage);
  isCloseBox = true;
}

void DailyGiftBox::announceNextBox() {
  const bool russian = LanguageSettings::currentLanguage() == Language::SystemLanguage::Russian;
  TextBtnAccept->SetIdString("taptoopen_text");
  // `cantBox` counts on after each title: the boxes are announced as "1/2" and "2/2", or as "1-2"
  // and "2-2" in Russian.
  TextTitle->text =
      fmt::format("{} {}{}", LanguageSettings::GetString("todaygift_text"), cantBox++, russian ? "-2" : "/2");
}

void DailyGiftBox::OnButton() {
  if (isCloseBox) {
    openBox();
  } else if (isDouble) {
    showSecondBox();
  } else {
    destroy(object().root());
  }
}

void DailyGiftBox::openBox() {
  isCloseBox = false;
  interactionEnabled = false;
  TextBtnAccept->SetIdString("acceptgift_text");
  _instanceBox->get<ClipPlayer>()->play("abrirCofre");
  invoke("CreateGift", _timecreateGift, [this] { CreateGift(); });
  invoke("enableInteraction", openingSeconds, [this] { interactionEnabled = true; });
}

void DailyGiftBox::showSecondBox() {
  // With the flag cleared, the press after the second box has opened closes the pop-up.
  isDouble = false;
  _panelvalue->setActive(false);
  text_quantity->text.clear();
  gift = gift2;
  destroy(_instanceSurprice);
  placeBox();
  announceNextBox();
}

void DailyGiftBox::CreateGift() {
  text_quantity->text = groupedNumber(gift.Quantity);
  _panelvalue->setActive(true);
  // Other kinds have no model here and show only the quantity.
  if (gift.Surprise != eDailyGift::coin && gift.Surprise != eDailyGift::consumableBoard) return;
  _instanceSurprice =
      instantiate(gift.Surprise == eDailyGift::coin ? _modelCoins : _modelBoard, {.parent = PointShowGift});
  _instanceSurprice->setLocalPosition(prizePlace).setLocalScale(prizeScale).setLayerDeep(layers::Stage);
}

}  // namespace trevant
