#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

/// The components of the 3D rig on which a bonus stage's chest is opened.
namespace trevant {

class Animator;
class GuiBonusSurpriseBox;
class SpriteRenderer;
class TextMesh;

/// The places of the rig. It passes its clips' events on to the screen.
class BonusSurpriseBoxPivots final : public Component {
 public:
  BonusSurpriseBoxPivots();

  /// Its parent is the display of a character.
  Handle<Object> pivotCharacter;
  /// Its grandparent is the display of coins and hoverboards.
  Handle<SpriteRenderer> spritePivotCollectable;
  Handle<Object> rootBoardPrize;
  Handle<Object> pivotBoardNormal;
  Handle<Object> pivotBoardSizeChange;
  Handle<TextMesh> textQuantityConsumables;
  Handle<Animator> animator;

  void start() override;

 private:
  Handle<GuiBonusSurpriseBox> gui;
};

/// Gives the card behind the prize the picture of the last bonus stage's district.
class CardPrize final : public Component {
 public:
  MaterialPtr cardsMaterial;
  TexturePtr chinaCards;
  TexturePtr downtownCards;

  void start() override;
};

/// Builds the chest ("cofre") from the halves of the last bonus stage's district.
class GuiSurpriseBox final : public Component {
 public:
  Handle<Object> chinaDown;
  Handle<Object> chinaUp;
  Handle<Object> downtownDown;
  Handle<Object> downtownUp;
  Handle<Object> cofreDown;
  Handle<Object> cofreUp;

  void awake() override;
};

}  // namespace trevant
