/*
 * Clones `ButtonBasic` into the carousel, one page for each store model that is let through.
 * `createButtons` picks the character or the board path, `addButton` makes the page, and its
 * caller then sets the type and pictures that the page's later updates depend on.
 */
#include "game/gui/stores/StoreItemButtonsCreator.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Scrolling.h"
#include "game/gui/layout/ScaleItemCenter.h"
#include "game/gui/stores/CarouselStore.h"
#include "game/gui/stores/StoreItemButton.h"
#include "game/progress/catalogue/ItemIgnoranceSystem.h"
#include "game/run/appearance/BoardController.h"
#include "game/run/character/PlayerController.h"

namespace trevant {

void StoreItemButtonsCreator::createButtons() {
  // Read once from the template, so one list can't mix the two kinds: the models must all carry
  // the controller that matches this flag.
  const bool characters = ButtonBasic.inspect<StoreItemButton>()->_characters;
  for (const Handle<Object>& model : store->models()) {
    if (characters) {
      addCharacter(*model);
    } else {
      addBoard(*model);
    }
  }
  // The focus effect is optional. It is refreshed once, after the last page is in.
  if (const auto focus = object().get<TQ::GUI::ScaleItemCenter>()) focus->UpdateElements();
}

void StoreItemButtonsCreator::addCharacter(const Object& model) {
  const PlayerController& runner = *model.get<PlayerController>();
  if (const Handle<StoreItemButton> button = addButton(runner.CharacterType)) {
    button->_characterType = runner.CharacterType;
    button->IconButton(runner._iconPlayer);
  }
}

void StoreItemButtonsCreator::addBoard(const Object& model) {
  const BoardController& design = *model.get<BoardController>();
  if (const Handle<StoreItemButton> button = addButton(design._boardType)) {
    button->_boardType = design._boardType;
    button->IconButton(design._iconTable);
    button->GlowBoard(design._glow_board);
  }
}

template <class Item>
Handle<StoreItemButton> StoreItemButtonsCreator::addButton(Item item) {
  // The empty handle makes the caller skip the item, so no page is made for it.
  if (object().get<ItemIgnoranceSystem>()->IgnoreItem(static_cast<int>(item))) return {};
  Carousel& carousel = *object().get<Carousel>();
  Object& page = instantiate(ButtonBasic, {.parent = carousel.content}).setName(toString(item));
  carousel.addPage(page);
  return page.get<StoreItemButton>();
}

}  // namespace trevant
