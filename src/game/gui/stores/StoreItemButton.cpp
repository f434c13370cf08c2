/*
 * Works out which look a store page takes and fills in its price. The character and board updates
 * ask `MyStore` what is owned and `Configuration` what is in use, then pass the result to `show`;
 * an item for sale also gets its price through `showPrice`. The page's item type must be set
 * before an update, since the lookups go by it.
 */
#include "game/gui/stores/StoreItemButton.h"

#include "engine/ui/Graphic.h"
#include "game/gui/stores/GuiCharacterSelection.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/Configuration.h"
#include "game/progress/blocks/SavedText.h"
#include "game/progress/catalogue/OfferHandler.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {

void StoreItemButton::updateCharacterButton(eCharacterType characterShowed, eSkinType skinShowed) {
  const MyStore& store = *MyStore::Instance();
  const Configuration& chosen = *Configuration::Instance();
  const bool onStage = _characterType == characterShowed;
  const eSkinType skin = onStage ? skinShowed : eSkinType::skin0;
  if (store.owns(_characterType, skin)) {
    // Off stage the chosen character counts as in use whichever skin it wears; on stage the shown
    // skin must be the chosen one too.
    const bool inUse = _characterType == chosen.getCharacterType() && (!onStage || skin == chosen.getSkinType());
    show(inUse ? Look::inUse : Look::owned);
  } else if (skin == eSkinType::skin0 || store.owns(_characterType)) {
    show(Look::forSale);
    // An owned character is charged for the skin, one not yet owned for the character itself.
    SetPrices(store.owns(_characterType), skin);
  } else {
    // An extra skin of a character not yet owned can't be bought, so neither button shows. The
    // page must sit under a `GuiCharacterSelection`, which is told here.
    show(Look::outOfReach);
    object().getInParents<GuiCharacterSelection>()->SetPlayerRequired(true);
  }
}

void StoreItemButton::SetPrices(bool characterBought, eSkinType skin) {
  const ServerParameters& prices = *ServerParameters::Instance();
  showPrice(
      characterBought ? prices.GetCharacterSkinPrice(_characterType, skin) : prices.GetCharacterPrice(_characterType),
      OfferHandler::find()->isOfferCharacter(_characterType, skin));
}

void StoreItemButton::UpdateBoardButton(eBoardType boardShowed) {
  SetGlow(_boardType == boardShowed);
  if (MyStore::Instance()->owns(_boardType)) {
    show(_boardType == Configuration::Instance()->getBoardType() ? Look::inUse : Look::owned);
  } else {
    show(Look::forSale);
    SetBoardPrices();
  }
}

void StoreItemButton::SetBoardPrices() {
  showPrice(ServerParameters::Instance()->GetBoardPrice(_boardType), OfferHandler::find()->isOfferBoard(_boardType));
}

void StoreItemButton::UpdateBlockedIcon() {
  if (!boards) return;
  const bool locked = !MyStore::Instance()->owns(_boardType);
  _iconLock->setActive(locked);
  // An owned board keeps the mark that `show` gave it.
  if (locked) _iconSelect->setActive(false);
}

void StoreItemButton::IconButton(SpritePtr sprite) { _iconButton->sprite = std::move(sprite); }

void StoreItemButton::GlowBoard(SpritePtr sprite) { _glowBoard->sprite = std::move(sprite); }

void StoreItemButton::SetGlow(bool glowing) {
  if (boards) _glowBoard->object().setActive(glowing);
}

void StoreItemButton::show(Look look) {
  const bool inUse = look == Look::inUse;
  const bool owned = inUse || look == Look::owned;
  buyButton->setActive(look == Look::forSale);
  selectButton->object().setActive(owned);
  _iconSelect->setActive(inUse);
  if (!owned) return;
  selectButton->sprite = inUse ? selectedSprite : selectSprite;
  selectText->SetIdString(inUse ? "selected_text" : "select_text");
}

void StoreItemButton::showPrice(int price, int discount) {
  // `price` is what is paid now and `discount` what was taken off. At 800 with a discount of 200,
  // `offerPrice` shows 800 and `priceText` 1000; with no discount both show 800 and `offer` is
  // hidden.
  const bool discounted = price > 0 && discount > 0;
  offer->setActive(discounted);
  offerPrice->text = Configuration::GetPointLanguage(price);
  priceText->text = Configuration::GetPointLanguage(discounted ? wholePart(1.0 * price + discount) : price);
}

}  // namespace trevant
