#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/progress/gifts/SurpriseManager.h"

namespace trevant {

class BonusSurpriseBoxPivots;
class MaterialsController;
namespace Language::Components {
class StringLanguageSettings;
}

/// Opens the chest of a bonus stage. The prize is drawn and credited at the start; the rig's clips then reveal it.
class GuiBonusSurpriseBox final : public Component {
 public:
  GuiBonusSurpriseBox();

  /// The boards that go on the rig's normal pivot; all others are resized.
  std::vector<eBoardType> boardTypeNotChangeSize;
  SpritePtr coinsSurprise1;
  SpritePtr coinsSurprise2;
  SpritePtr coinsSurprise3;
  SpritePtr boardConsumable1;
  SpritePtr boardConsumable2;
  Handle<Object> btn;
  Handle<Language::Components::StringLanguageSettings> btnText;
  int quanitityBoardConsumables1 = 0;
  int quanitityBoardConsumables2 = 0;
  int quantityCoinsPack0 = 0;
  int quanitityCoinsPack1 = 0;
  int quanitityCoinsPack2 = 0;
  int quanitityCoinsPack3 = 0;
  /// An object with a `ProbabilityBonusSurpriseBox`.
  Template probabityScript;
  Template GUI3D;
  /// The run also collected a surprise box; the run beat the best score.
  bool isReward = false;
  bool newRecord = false;

  /// Opens the box the first time, and leads on the second.
  void ButtonOnClick();
  void showOpenButton() { setInput(true); }
  void createItems();
  static void playSoundExplosion();
  void showAcceptButton();
  void disableButtons() { setInput(false); }

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void enableCard();
  void giveCoins(const SpritePtr& picture, int quantity);
  void giveBoards(const SpritePtr& picture, int quantity);
  void giveGift(std::string_view day);
  void showCollectable(const SpritePtr& picture, int quantity);
  void createCharacter();
  void createBoard();
  void openBox();
  void pressedButtonAccept() const;
  void setInput(bool allowed);

  Handle<BonusSurpriseBoxPivots> rig_;
  Handle<MaterialsController> materialsController;
  eBonusSurpriseType bonusSurprise = eBonusSurpriseType::coinPack1;
  sDailyGift newSurprise;
  bool opened = false;
  bool allowInput = false;
};

}  // namespace trevant
