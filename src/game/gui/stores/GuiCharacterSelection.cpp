/*
 * Puts one character on the stage in one of its skins, and selects or buys what is on view.
 * createCharacterInDrag swaps the model and picks the skin it opens with; showSkin then updates
 * the skin, the name, the dots and the buttons together. pressButton decides from those same
 * members, and the choice is saved through Select, either at once for something owned or from the
 * purchase callback.
 */
#include "game/gui/stores/GuiCharacterSelection.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Scrolling.h"
#include "game/Layers.h"
#include "game/gui/stores/ObjectRotator.h"
#include "game/gui/stores/StoreItemButton.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/CharacterNames.h"
#include "game/progress/catalogue/PromotionHandler.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/appearance/PlayerAnimator.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

constexpr float stageYaw = 186;
constexpr float stageScale = 3;

/// These end at their first extra skin, whatever their skin order says.
bool endsAtSkin1(eCharacterType character) {
  // A range over the enum's order: a type inserted between these two would fall under the rule as
  // well.
  return character >= eCharacterType::characterExtraterrestre && character <= eCharacterType::character11;
}

void showArrow(Object& arrow, Object& greyedTwin, bool usable) {
  arrow.setActive(usable);
  greyedTwin.setActive(!usable);
}

}  // namespace

void GuiCharacterSelection::update() {
  // CheckArrows needs `_character`, which is empty until initialise. The loading routine sets the
  // ready flag and calls initialise without a frame between them.
  if (ready()) CheckArrows();
  CarouselStore::update();
}

std::string GuiCharacterSelection::GetNameCharacter(eCharacterType characterType, eSkinType skinType) {
  return std::string(characterName(characterType, skinType));
}

// Positions start at 0 but the types loaded start at 1, so the number of the last type is also the
// count.
int GuiCharacterSelection::modelCount() const { return static_cast<int>(eCharacterType::character14); }

Handle<Object> GuiCharacterSelection::loadModel(int position) {
  // Type 3 lies at position 2; createCharacterInDrag takes the 1 off again when it looks a model
  // up.
  const Handle<Object> model = PrefabsList::getPlayer(static_cast<eCharacterType>(position + 1));
  model->get<PlayerController>()->InCharacterSelection = true;
  return model;
}

void GuiCharacterSelection::initialise() {
  rotator->pivot = stagePivot;
  // The first page stands in when no button carries the selected character.
  int selectedPage = 0;
  for (int page = 0; page < std::ssize(buttons); ++page) {
    const StoreItemButton& button = buttonAt(page);
    button.offerProducto->setActive(PromotionHandler::find()->isShowCharacter(button._characterType));
    if (button._characterType == Configuration::Instance()->getCharacterType()) selectedPage = page;
  }
  scrollSnap->jumpToPage(selectedPage);
  // The jump may already have put the character on the stage; it is created here only if it has
  // not.
  if (!_character) createCharacterInDrag(selectedPage);
}

void GuiCharacterSelection::pressButton(int page) {
  if (buttonAt(page)._characterType != _characterType) {
    scrollSnap->goToPage(page);
    return;
  }
  const MyStore& store = *MyStore::Instance();
  if (store.owns(_characterType, _skinType)) {
    // An extra skin of a character not yet owned matches neither branch, so the press buys
    // nothing: the character has to come first.
    Select();
  } else if (_skinType == eSkinType::skin0 || store.owns(_characterType)) {
    Buy();
  }
  ShowButtons();
}

void GuiCharacterSelection::createCharacterInDrag(int index) {
  // The outgoing model is only taken off the stage, not destroyed, because models() hands it out
  // again when its page returns.
  if (_character) _character->object().setLayerDeep(layers::OffStage).setParent(nullptr);
  _characterType = buttonAt(index)._characterType;
  Object& model = *models().at(static_cast<std::size_t>(_characterType) - 1);
  placeRunner(model, stageYaw, stageScale);
  _character = model.get<PlayerController>();
  _character->CharacterState = eCharacterState::Idle;

  const Configuration& chosen = *Configuration::Instance();
  // Covers a skin that is missing from the order: showSkin then leaves the index untouched, and it
  // would still be the previous character's.
  _skinIndex = 0;
  // The selected character appears in its saved skin, another one in the first of its order, which
  // must therefore not be empty.
  showSkin(_characterType == chosen.getCharacterType() ? chosen.getSkinType() : _character->_orderskin.front());
  OfferShowed(_characterType);
}

void GuiCharacterSelection::showSkin(bool next) {
  if (!_character) return;
  const std::vector<eSkinType>& order = _character->_orderskin;
  // The index is unsigned, so both ends are tested before anything is subtracted. With three
  // skins, next works from 0 and 1 and does nothing at 2.
  if (next ? _skinIndex + 1 >= order.size() : _skinIndex == 0) return;
  const std::string animatorBefore = _character->namecurrentAnimator;
  showSkin(order[next ? _skinIndex + 1 : _skinIndex - 1]);
  // The idle is forced only when the skin brought another animator; otherwise the running
  // animation goes on undisturbed.
  if (_character->namecurrentAnimator != animatorBefore) {
    _character->object().get<PlayerAnimator>()->forceAnimationFirstIdle();
  }
}

void GuiCharacterSelection::showSkin(eSkinType skin) {
  const std::vector<eSkinType>& order = _character->_orderskin;
  if (const auto found = std::ranges::find(order, skin); found != order.end()) {
    _skinIndex = static_cast<std::size_t>(found - order.begin());
  }
  _skinType = skin;
  // Follows each skin viewed, while the saved choice is written in Select.
  Configuration::Instance()->storeSkin = skin;
  _character->setSkin(skin);
  nameCharacter->text = GetNameCharacter(_characterType, skin);
  UpdateDots();
  ShowButtons();
}

void GuiCharacterSelection::SetPlayerRequired(bool active) { playerRequired->setActive(active); }

void GuiCharacterSelection::OfferShowed(eCharacterType character) {
  PromotionHandler::find()->CharacterShowed(character);
}

void GuiCharacterSelection::CheckArrows() {
  // With four skins the arrow greys at index 3, but for the characters of endsAtSkin1 as soon as
  // skin1 is shown.
  const bool atLastSkin =
      _skinIndex + 1 >= _character->_orderskin.size() || (_skinType == eSkinType::skin1 && endsAtSkin1(_characterType));
  showArrow(*btn_nextSkin, *btn_nextSkinOFF, !atLastSkin);
  showArrow(*btn_prevSkin, *btn_prevSkinOFF, _skinIndex != 0);
}

void GuiCharacterSelection::UpdateDots() {
  const std::vector<eSkinType>& order = _character->_orderskin;
  for (std::size_t at = 0; at < dots->childCount(); ++at) {
    // No dots are added, spare ones are hidden: five dots and three skins leave the first three.
    Object& dot = dots->childAt(at).setActive(at < order.size());
    if (at < order.size()) dot.get<Image>()->sprite = order[at] == _skinType ? dotOn : dotOff;
  }
}

void GuiCharacterSelection::ShowButtons() {
  SetPlayerRequired(false);
  for (const Handle<StoreItemButton>& button : buttons) button->updateCharacterButton(_characterType, _skinType);
}

void GuiCharacterSelection::Select() {
  Configuration::Instance()->setCharacterType(_characterType);
  Configuration::Instance()->setSkinType(_characterType, _skinType);
}

void GuiCharacterSelection::Buy() {
  // skin0 counts as the character itself, so buying with it on view buys the character and not a
  // skin.
  const bool forSkin = _skinType != eSkinType::skin0;
  const MyStore::Callback answer = purchase([this, forSkin](const Product& bought) {
    logInfo("{}{}", forSkin ? "BuySkinSuccess(): " : "BuyCharacterSuccess(): ", bought.id);
    Select();
    UpdateCoins();
    // Stays last, since the calls above still work on this store and the new screen takes its
    // place.
    Game::Instance()->changeGui("GuiUnlockCharacter");
  });
  if (forSkin) {
    MyStore::Instance()->BuyCharacterSkin(_characterType, _skinType, answer);
  } else {
    MyStore::Instance()->BuyCharacter(_characterType, answer);
  }
}

}  // namespace trevant
