#pragma once

#include "engine/scene/Template.h"

namespace trevant {

class CarouselStore;
class StoreItemButton;

/// Fills the carousel beside it with a button for each item that the `ItemIgnoranceSystem` beside it lets through.
class StoreItemButtonsCreator final : public Component {
 public:
  /// Its `StoreItemButton` tells whether the items are characters or boards.
  Template ButtonBasic;
  /// The store whose models are the items.
  Handle<CarouselStore> store;

  void createButtons();

 private:
  void addCharacter(const Object& model);
  void addBoard(const Object& model);
  /// Named after its item; none for a hidden one.
  template <class Item>
  Handle<StoreItemButton> addButton(Item item);
};

}  // namespace trevant
