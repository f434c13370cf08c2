#pragma once

#include "game/gui/stores/CarouselStore.h"

namespace trevant {

class PlayerController;

/// The board store. The selected character rides the board shown; a press on that board's button selects or buys it.
class GuiBoardSelection final : public CarouselStore {
 public:
  Handle<Object> GetBoard(eBoardType type) const { return models().at(static_cast<std::size_t>(type)); }
  /// The board's page; -1 when it has none.
  int GetIndexFromOrderBoard(eBoardType type) const;

  void createBoardInDrag(int index);

 private:
  int modelCount() const override;
  Handle<Object> loadModel(int position) override;
  void initialise() override;
  void pressButton(int page) override { OnBoardClick(page); }

  /// That of the last promoted board, or else of the selected one.
  int openingPage() const;
  void createRider();
  Routine setFirstBoard();
  void showPage(int index);
  void OnBoardClick(int index);
  /// Ends the board's promotion; its badge stays until the store is opened again.
  static void OfferShowed(eBoardType board);
  void showButtons();
  void SelectBoard();
  void BuyBoard();

  Handle<PlayerController> _player;
  /// The page and the type of the board shown.
  int tempIndex = -1;
  eBoardType _currentBoardType = eBoardType::board0;
};

}  // namespace trevant
