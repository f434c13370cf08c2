/*
 * Credits the gift of the fifth day, then takes one of two paths. A surprise is handed to a
 * DailyGiftBox and this screen closes at once; a character or skin is shown as a model under the
 * camera's pivot until the player accepts or goes back. Either way the gift is credited before
 * anything is shown.
 */
#include "game/gui/gifts/GuiDailyGift5.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/gui/gifts/DailyGiftBox.h"
#include "game/gui/gifts/GuiDayGiftController.h"
#include "game/progress/catalogue/CharacterNames.h"
#include "game/run/appearance/PlayerPivot.h"

namespace trevant {
namespace {

constexpr Vec3 characterPlace{0, -0.5F, 0};
constexpr float characterScale = 3.2F;
constexpr float tallCharacterScale = 2.8F;

// These characters are shown at scale 2.8 rather than 3.2.
bool isTall(eCharacterType character) {
  using enum eCharacterType;
  return character == character9 || character == character11 || character == character14;
}

}  // namespace

void GuiDailyGift5::start() {
  projectionCamera = instantiate(GUI3D);
  gift = SurpriseManager::getDailyGift();
  SurpriseManager::giveDailyGift(gift);
  if (gift.Gift == eDailyGift::surprise) {
    instantiate(PanelBox).get<DailyGiftBox>()->setgift(gift);
    OnAcceptButton();
    // Returning here keeps showCharacter() from running for a gift that is not itself a character
    // or skin.
    return;
  }
  TextDaySubTitle->SetAttribute({"5"});
  showCharacter();
  gifts::removePromotion();
}

void GuiDailyGift5::showCharacter() {
  gifts::createModel(gift.Character, gift.Skin, *projectionCamera->get<PlayerPivot>()->playerPivot)
      .setLocalPosition(characterPlace)
      .setLocalScale(isTall(gift.Character) ? tallCharacterScale : characterScale);
  textName->text = characterName(gift.Character, gift.Skin);
}

void GuiDailyGift5::update() {
  if (backKeyReleased(*this)) OnAcceptButton();
}

void GuiDailyGift5::onDestroy() {
  gifts::restorePromotion();
  destroy(projectionCamera);
}

void GuiDailyGift5::OnAcceptButton() { gifts::closeScreen(object()); }

void GuiDailyGift5::DestroyGUI() const { destroy(object().parent()); }

}  // namespace trevant
