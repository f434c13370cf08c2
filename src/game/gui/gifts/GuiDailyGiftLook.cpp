/*
 * Builds the look of the daily gift in two parts: the panels of the other days and the model of
 * today's gift. replaceSurprisePanels swaps entries of giftsPanelsArray and TextDay, so it has to
 * run before layOutPanels and setTexts, which read those arrays. showGift writes the quantity
 * first and then hands over to a helper for the kind of gift, which leaves the model in ObjectGift
 * and may rewrite or hide that text.
 */
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/gui/CountUp.h"
#include "game/gui/gifts/GuiDailyGift.h"
#include "game/gui/gifts/GuiDayGiftController.h"
#include "game/gui/gifts/PanelGiftScript.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/run/PrefabsList.h"
#include "game/run/appearance/Prefabs3d.h"

/// How the screen of days 1 to 4 arranges its panels and shows the gift.
namespace trevant {
namespace {

// An index into giftsPanelsArray, so this is the panel of day 3.
constexpr std::size_t surprisePanel = 2;
constexpr Vec3 boxDrop{0, -0.3F, 0};

constexpr float boardScale = 5.5F;
constexpr float largeBoardScale = 4.5F;
constexpr Vec3 deepBoardLift{0, 0.07F, 0};

constexpr Vec3 characterPlace{0, -1, -3.976853F};
constexpr Vec3 characterDrop{0, -0.825154F, 0};
constexpr float characterScale = 1.8F;
constexpr float tallCharacterScale = 1.5F;
constexpr float characterGlowScale = 1.5F;

}  // namespace

void GuiDailyGift::placeMarker() const {
  const bool shown = _dayNumber > 1 && _dayNumber < DailyRewardTimeSet::lastDay;
  Marcador->setActive(shown);
  if (!shown) return;
  Vec3 place = Marcador->localPosition();
  const float toTheLeft = Marcador->parent()->toLocal(pivotLeft->position()).x - place.x;
  // Day 2 gives one step towards pivotLeft, day 3 gives x = 0 and day 4 the same step to the other
  // side. The step is measured from the marker's present x, so the method counts on a marker that
  // starts at x = 0 and is placed once.
  place.x = toTheLeft * static_cast<float>(3 - _dayNumber);
  Marcador->setLocalPosition(place);
}

/// Days 4 and 5 bring a surprise when the player owns everything that they could give.
void GuiDailyGift::replaceSurprisePanels() {
  for (const std::size_t day : {4, 5}) {
    if (SurpriseManager::getDailyGift(fmt::format("dia{}", day)).Gift != eDailyGift::surprise) continue;
    Object& copy = instantiate(giftsPanelsArray[surprisePanel]->source(), {.parent = object()});
    // setTexts reaches the labels through TextDay, so the entry must lead to the copy's own label.
    TextDay[day - 1] = copy.find("Text")->get<StringLanguageSettings>();
    destroy(giftsPanelsArray[day - 1]);
    giftsPanelsArray[day - 1] = copy.setActive(false);
  }
}

void GuiDailyGift::layOutPanels() {
  if (_dayNumber == DailyRewardTimeSet::lastDay && gift.Gift != eDailyGift::surprise) {
    TextQuantityGift->object().parent()->setActive(false);
    return;
  }
  // Only a placed panel moves the slot on, which leaves no gap for today: on day 3, days 1, 2, 4
  // and 5 take slots 0 to 3.
  std::size_t slot = 0;
  for (int day = 1; day <= DailyRewardTimeSet::lastDay && slot < positionsArray.size(); ++day) {
    if (day == _dayNumber) continue;
    Object& panel = giftsPanelsArray[day - 1]->setActive(true);
    panel.setParent(positionsArray[slot++], Keep::local);
    panel.setLocalPosition({});
    if (day < _dayNumber) panel.get<PanelGiftScript>()->markCollected();
  }
}

void GuiDailyGift::setTexts() const {
  TextDaySubTittle->SetAttribute({fmt::format("{:02}", _dayNumber)});
  for (int day = 1; const auto& label : TextDay) label->SetAttribute({std::to_string(day++)});
}

void GuiDailyGift::showGift(const Prefabs3d& models) {
  // Has to come before the switch: showCharacter writes the number again without the "X ",
  // showBoard sets a phrase in its place and showSurprise hides it.
  TextQuantityGift->text = "X " + groupedNumber(gift.Quantity);
  switch (gift.Gift) {
    case eDailyGift::coin: showTurning(models.coins); break;
    case eDailyGift::consumableBoard: showTurning(models.consumBoard); break;
    case eDailyGift::surprise: showSurprise(models.box); break;
    case eDailyGift::board: showBoard(*models.boardPivot); break;
    case eDailyGift::character:
    case eDailyGift::skin: showCharacter(); break;
  }
}

void GuiDailyGift::showTurning(Handle<Object> model) {
  ObjectGift = model->setActive(true);
  rotateNormal = true;
}

void GuiDailyGift::showSurprise(Handle<Object> box) {
  SpriteSigno->setActive(true);
  TextQuantityGift->object().setActive(false);
  // Box and glow move by the same amount to stay lined up. The moves are relative, so a second
  // call would lower both again.
  box->translate(boxDrop);
  Brightness->translate(boxDrop);
  showTurning(box);
}

void GuiDailyGift::showBoard(Object& pivot) {
  ObjectGift = PrefabsList::getBoard(gift.Board, {pivot, pivot.position(), pivot.rotation()});
  for (const Handle<Object>& part : ObjectGift->children()) part->setLocalPosition({}).setLocalRotation(noRotation);
  for (const auto& trail : ObjectGift->getAllInChildren<ParticleSystem>()) trail->setEnabled(false);
  // board20 and board23 take the smaller scale and the lift, board27 the smaller scale alone, and
  // the others 5.5 with no lift.
  const bool deep = gift.Board == eBoardType::board20 || gift.Board == eBoardType::board23;
  pivot.setLocalScale(deep || gift.Board == eBoardType::board27 ? largeBoardScale : boardScale);
  if (deep) ObjectGift->setLocalPosition(deepBoardLift);
  // Comes after getBoard, so that the new board under the pivot gets the layer too.
  pivot.setLayerDeep(layers::Stage);
  offerNoDoubling();
  TextQuantityGift->object().get<StringLanguageSettings>()->SetIdString("new_board_daily");
}

void GuiDailyGift::showCharacter() {
  ObjectGift = gifts::createModel(gift.Character, gift.Skin, *projectionCamera).setLocalPosition(characterPlace);
  ObjectGift->setLocalScale(gift.Character == eCharacterType::character9 ? tallCharacterScale : characterScale);
  ObjectGift->translate(characterDrop);
  Brightness->setLocalScale(characterGlowScale).translate(axis::down);
  offerNoDoubling();
  TextQuantityGift->text = groupedNumber(gift.Quantity);
}

void GuiDailyGift::offerNoDoubling() const {
  BtnDoubleGift->setActive(false);
  BtnAcceptGift->setActive(true);
}

}  // namespace trevant
