/*
 * Runs the bonus chest from draw to exit. At start it draws a prize, credits it and switches on
 * the matching part of the rig, while input stays locked. Messages then drive the screen: one
 * unlocks the button, the first press opens the box and locks input again, another message creates
 * the model of a character or board, and the last one unlocks the button for the press that
 * leaves. The field newSurprise carries a gift from the crediting step to the later creation of
 * its model.
 */
#include "game/gui/afterrun/GuiBonusSurpriseBox.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/Layers.h"
#include "game/gui/afterrun/CharacterStage.h"
#include "game/gui/afterrun/PrizeBoxRig.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/bonus/ProbabilityBonusSurpriseBox.h"
#include "game/run/character/PlayerController.h"
#include "game/run/materials/MaterialsController.h"
#include "game/services/gameservices/GoogleGameEvents.h"

namespace trevant {
namespace {

constexpr float tallScale = 0.8F;

bool isCharacter(const sDailyGift& gift) { return gift.Gift == eDailyGift::character || gift.Gift == eDailyGift::skin; }

// A board gift whose board is max has no model to show, so giveGift presents it as a collectable
// instead.
bool isBoard(const sDailyGift& gift) { return gift.Gift == eDailyGift::board && gift.Board != eBoardType::max; }

Object& seat(Object& model) {
  // Resets the scale to 1, so a special size has to be set after this call.
  return model.setLocalPosition({}).setLocalRotation(noRotation).setLocalScale(1).setLayerDeep(layers::Stage);
}

}  // namespace

GuiBonusSurpriseBox::GuiBonusSurpriseBox() {
  // These names are the contract with whoever sends the messages. If showOpenButton or
  // showAcceptButton never arrives, input stays locked and the screen cannot be left by button or
  // back key.
  onMessage("showOpenButton", [this] { showOpenButton(); });
  onMessage("createItems", [this] { createItems(); });
  onMessage("playSoundExplosion", playSoundExplosion);
  onMessage("showAcceptButton", [this] { showAcceptButton(); });
  onMessage("disableButtons", [this] { disableButtons(); });
}

void GuiBonusSurpriseBox::start() {
  materialsController = findOn<MaterialsController>("MaterialsController");
  rig_ = instantiate(GUI3D).get<BonusSurpriseBoxPivots>();
  bonusSurprise =
      instantiate(probabityScript, {.parent = object()}).get<ProbabilityBonusSurpriseBox>()->getItemRandom();
  // Needs both the rig and the drawn prize, so it follows the two instantiations above.
  enableCard();
  rig_->animator->setTrigger("Init");
  materialsController->restartMaterials();
}

void GuiBonusSurpriseBox::update() {
  if (backKeyReleased(*this)) ButtonOnClick();
}

void GuiBonusSurpriseBox::onDestroy() {
  // Both handles are filled in start, so they are checked in case the screen goes before it has
  // run.
  if (rig_) destroy(rig_->object());
  if (materialsController) materialsController->restoreMaterials();
}

void GuiBonusSurpriseBox::enableCard() {
  switch (bonusSurprise) {
    case eBonusSurpriseType::coinPack0: giveCoins(coinsSurprise1, quantityCoinsPack0); break;
    case eBonusSurpriseType::coinPack1: giveCoins(coinsSurprise1, quanitityCoinsPack1); break;
    case eBonusSurpriseType::coinPack2: giveCoins(coinsSurprise2, quanitityCoinsPack2); break;
    case eBonusSurpriseType::coinPack3: giveCoins(coinsSurprise3, quanitityCoinsPack3); break;
    case eBonusSurpriseType::boardCollectable1: giveBoards(boardConsumable1, quanitityBoardConsumables1); break;
    case eBonusSurpriseType::boardCollectable2: giveBoards(boardConsumable2, quanitityBoardConsumables2); break;
    // Boards and characters are not described by this screen's own fields but looked up as daily
    // gifts under these keys.
    case eBonusSurpriseType::board: giveGift("dia4"); break;
    case eBonusSurpriseType::character: giveGift("dia5"); break;
  }
}

void GuiBonusSurpriseBox::giveCoins(const SpritePtr& picture, int quantity) {
  showCollectable(picture, quantity);
  MyStore::Instance()->earnCoins(quantity);
  MyStore::Instance()->Save();
}

void GuiBonusSurpriseBox::giveBoards(const SpritePtr& picture, int quantity) {
  showCollectable(picture, quantity);
  MyStore::Instance()->BuyProduct(Common::RewardBoard, 0, static_cast<float>(quantity), {});
}

void GuiBonusSurpriseBox::giveGift(std::string_view day) {
  // Only this path fills newSurprise. For packs of coins and boards it keeps its defaults until
  // createItems reads it.
  newSurprise = SurpriseManager::getDailyGift(day);
  SurpriseManager::giveDailyGift(newSurprise);
  if (isCharacter(newSurprise)) {
    // Only the place is switched on here. The model itself is created later, by createItems.
    rig_->pivotCharacter->parent()->setActive(true);
  } else if (isBoard(newSurprise)) {
    rig_->rootBoardPrize->setActive(true);
  } else {
    // The player owns them all, so the gift is coins or hoverboards.
    showCollectable(newSurprise.Surprise == eDailyGift::coin ? coinsSurprise2 : boardConsumable2, newSurprise.Quantity);
  }
}

void GuiBonusSurpriseBox::showCollectable(const SpritePtr& picture, int quantity) {
  rig_->spritePivotCollectable->sprite = picture;
  // The sprite sits two levels below the object that is switched on, so a change to the rig's
  // hierarchy has to keep that depth.
  rig_->spritePivotCollectable->object().parent()->parent()->setActive(true);
  rig_->textQuantityConsumables->text = fmt::format("X {}", quantity);
}

void GuiBonusSurpriseBox::ButtonOnClick() {
  // The back key also comes through here, so hiding the button alone would not block a press.
  if (!allowInput) return;
  if (opened) {
    pressedButtonAccept();
  } else {
    openBox();
  }
}

void GuiBonusSurpriseBox::openBox() {
  rig_->animator->setBool("openBox", true);
  opened = true;
  // Stays locked until showAcceptButton, so a quick second press cannot leave before the prize is
  // revealed.
  setInput(false);
  GoogleGameEvents::OpenSurpriseBoxBonus();
}

void GuiBonusSurpriseBox::createItems() {
  // A gift has one kind, so at most one of these two creates a model.
  if (isCharacter(newSurprise)) createCharacter();
  if (isBoard(newSurprise)) createBoard();
  materialsController->restartMaterials();
}

void GuiBonusSurpriseBox::createCharacter() {
  Object& model = seat(*PrefabsList::getPlayer(newSurprise.Character, {.parent = rig_->pivotCharacter}));
  PlayerController& character = *model.get<PlayerController>();
  // Replaces the 1 that seat has just set with 0.8 for the tall characters.
  if (CharacterStage::isTall(character)) model.setLocalScale(tallScale);
  character.InCharacterSelection = true;
  character.setSkin(newSurprise.Skin);
  character.setAnimate(eCharacterState::Reward);
}

void GuiBonusSurpriseBox::createBoard() {
  // Boards listed in boardTypeNotChangeSize go on the normal pivot, and the rest go on the pivot
  // that resizes them.
  const bool normal = std::ranges::count(boardTypeNotChangeSize, newSurprise.Board) > 0;
  seat(*PrefabsList::getBoard(newSurprise.Board,
                              {.parent = normal ? rig_->pivotBoardNormal : rig_->pivotBoardSizeChange}));
}

void GuiBonusSurpriseBox::playSoundExplosion() { Game::Instance()->Sounds->bonusExplosion(); }

void GuiBonusSurpriseBox::showAcceptButton() {
  btnText->SetIdString("taptocontinue_text");
  setInput(true);
}

void GuiBonusSurpriseBox::pressedButtonAccept() const {
  if (isReward || newRecord) {
    // The surprise box takes precedence when both flags are set. GuiRewards itself goes on to
    // GuiNewRecord after a record, so that screen is not lost.
    Game::Instance()->changeGui(isReward ? "GuiRewards" : "GuiNewRecord");
  } else {
    Game::Instance()->GameState = eGameState::showgameover;
  }
}

void GuiBonusSurpriseBox::setInput(bool allowed) {
  allowInput = allowed;
  btn->setActive(allowed);
}

}  // namespace trevant
