#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

class Image;
class Text;
namespace Language::Components {
class StringLanguageSettings;
}

/// A character's or a board's page in a carousel: its price, or whether it is in use.
class StoreItemButton final : public Component {
 public:
  eCharacterType _characterType = eCharacterType::character0;
  eBoardType _boardType = eBoardType::board0;
  bool boards = false;
  bool _characters = false;

  /// The badge of a promoted item.
  Handle<Object> offerProducto;
  /// The mark of the item in use.
  Handle<Object> _iconSelect;
  Handle<Image> _iconButton;
  Handle<Object> buyButton;
  /// The price; under a discount, the price before it.
  Handle<Text> priceText;
  Handle<Object> offer;
  Handle<Text> offerPrice;
  Handle<Image> selectButton;
  SpritePtr selectSprite;
  SpritePtr selectedSprite;
  Handle<Language::Components::StringLanguageSettings> selectText;
  Handle<Image> _glowBoard;
  Handle<Object> _iconLock;

  /// The button of the character on the stage stands for the skin shown; the others for their character.
  void updateCharacterButton(eCharacterType characterShowed, eSkinType skinShowed);
  void SetPrices(bool characterBought, eSkinType skin);
  void UpdateBoardButton(eBoardType boardShowed);
  void SetBoardPrices();
  void UpdateBlockedIcon();
  void IconButton(SpritePtr sprite);
  void GlowBoard(SpritePtr sprite);
  void SetGlow(bool glowing);

 private:
  enum class Look { forSale, owned, inUse, outOfReach };

  void show(Look look);
  void showPrice(int price, int discount);
};

}  // namespace trevant
