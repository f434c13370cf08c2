#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/gui/stores/CarouselStore.h"

namespace trevant {

class ObjectRotator;
class PlayerController;

/// The character and skin store. A press on another character's button shows it; a press on the button of the one
/// shown selects it, or buys it or the skin that it wears.
class GuiCharacterSelection final : public CarouselStore {
 public:
  /// The skin arrows, and their greyed twins.
  Handle<Object> btn_prevSkin;
  Handle<Object> btn_nextSkin;
  Handle<Object> btn_prevSkinOFF;
  Handle<Object> btn_nextSkinOFF;
  Handle<Text> nameCharacter;
  /// The notice that a skin needs its character first.
  Handle<Object> playerRequired;
  /// Its children are one dot for each skin.
  Handle<Object> dots;
  SpritePtr dotOn;
  SpritePtr dotOff;
  Handle<ObjectRotator> rotator;

  void update() override;

  static std::string GetNameCharacter(eCharacterType characterType, eSkinType skinType);
  void createCharacterInDrag(int index);
  /// Steps to the next or the previous skin; nothing at either end.
  void showSkin(bool next);
  void SetPlayerRequired(bool active);

 private:
  int modelCount() const override;
  Handle<Object> loadModel(int position) override;
  void initialise() override;
  void pressButton(int page) override;

  void showSkin(eSkinType skin);
  /// Ends the character's promotion; its badge stays until the store is opened again.
  static void OfferShowed(eCharacterType character);
  void CheckArrows();
  void UpdateDots();
  void ShowButtons();
  void Select();
  void Buy();

  /// The one on the stage, and the skin that it wears.
  Handle<PlayerController> _character;
  eCharacterType _characterType = eCharacterType::character0;
  eSkinType _skinType = eSkinType::skin0;
  /// The skin's position in the character's skin order.
  std::size_t _skinIndex = 0;
};

}  // namespace trevant
