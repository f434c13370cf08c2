/*
 * Shows one rider who changes boards as the carousel moves. Once the base store has loaded a model
 * for each board type, initialise sets the promotion badges, creates the rider and opens a page.
 * From then on showPage keeps the page, the board type, the buttons and the animation in step. The
 * saved board changes only in SelectBoard, so browsing leaves it as it is.
 */
#include "game/gui/stores/GuiBoardSelection.h"

#include <algorithm>

#include "engine/ui/Scrolling.h"
#include "game/gui/stores/StoreItemButton.h"
#include "game/progress/Configuration.h"
#include "game/progress/catalogue/PromotionHandler.h"
#include "game/run/PrefabsList.h"
#include "game/run/appearance/PlayerAnimator.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

constexpr float stageYaw = 200;
constexpr float stageScale = 4;

}  // namespace

int GuiBoardSelection::GetIndexFromOrderBoard(eBoardType type) const {
  const auto found = std::ranges::find_if(buttons, [type](const auto& button) { return button->_boardType == type; });
  return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

// Positions are the type numbers themselves, from 0 to max - 1, which lets GetBoard index the
// models by type.
int GuiBoardSelection::modelCount() const { return static_cast<int>(eBoardType::max); }

Handle<Object> GuiBoardSelection::loadModel(int position) {
  return PrefabsList::getBoard(static_cast<eBoardType>(position));
}

void GuiBoardSelection::initialise() {
  for (const Handle<StoreItemButton>& button : buttons) {
    // The badges are set before showPage, which ends the promotion of the board it opens on and
    // would cost that board its badge.
    button->offerProducto->setActive(PromotionHandler::find()->isShowBoard(button->_boardType));
  }
  createRider();
  showPage(openingPage());
  scrollSnap->jumpToPage(tempIndex);
  startRoutine(setFirstBoard());
}

int GuiBoardSelection::openingPage() const {
  // The test comes before the step down: three buttons give pages 2, 1 and 0, and an empty list
  // skips the loop.
  for (int page = static_cast<int>(buttons.size()); page-- > 0;) {
    if (PromotionHandler::find()->isShowBoard(buttonAt(page)._boardType)) return page;
  }
  // A selected board without a page gives -1, which becomes the first page.
  return std::max(0, GetIndexFromOrderBoard(Configuration::Instance()->getBoardType()));
}

void GuiBoardSelection::createRider() {
  Object& rider = *PrefabsList::getPlayer(Configuration::Instance()->getCharacterType());
  placeRunner(rider, stageYaw, stageScale);
  _player = rider.get<PlayerController>();
  _player->InBoardSelection = true;
  _player->CharacterState = eCharacterState::ShowBoard;
}

// The rider puts on the saved board when it starts, so the one shown has to come after that.
Routine GuiBoardSelection::setFirstBoard() {
  co_await endOfFrame();
  // The type is read after the wait, so a page turned to in the meantime gets its own board.
  _player->setBoard(GetBoard(_currentBoardType));
}

void GuiBoardSelection::createBoardInDrag(int index) {
  // A repeated call for the page already shown would set its board and start its animation again.
  if (index == tempIndex) return;
  _player->setBoard(GetBoard(buttonAt(index)._boardType));
  showPage(index);
}

void GuiBoardSelection::showPage(int index) {
  tempIndex = index;
  _currentBoardType = buttonAt(index)._boardType;
  showButtons();
  OfferShowed(_currentBoardType);
  _player->object().get<PlayerAnimator>()->ShowBoard();
}

void GuiBoardSelection::OnBoardClick(int index) {
  if (index != tempIndex) {
    scrollSnap->goToPage(index);
  } else if (MyStore::Instance()->owns(_currentBoardType)) {
    SelectBoard();
  } else {
    BuyBoard();
  }
}

void GuiBoardSelection::OfferShowed(eBoardType board) { PromotionHandler::find()->BoardShowed(board); }

void GuiBoardSelection::showButtons() {
  for (const Handle<StoreItemButton>& button : buttons) {
    button->UpdateBlockedIcon();
    button->UpdateBoardButton(_currentBoardType);
  }
}

void GuiBoardSelection::SelectBoard() {
  Configuration::Instance()->setBoardType(_currentBoardType);
  showButtons();
}

// The new board is selected from the success callback; a failed purchase leaves the selection
// alone.
void GuiBoardSelection::BuyBoard() {
  MyStore::Instance()->BuyBoard(_currentBoardType, purchase([this](const Product& bought) {
                                  logInfo("BuyBoardSuccess(): {}", bought.id);
                                  UpdateCoins();
                                  SelectBoard();
                                }));
}

}  // namespace trevant
