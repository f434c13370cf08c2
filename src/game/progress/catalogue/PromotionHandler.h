#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/run/Enums.h"

namespace trevant {

/// The boards and characters that the store announces as new, until the player has seen them.
class PromotionHandler final : public Component {
 public:
  /// The one among the catalogue's children.
  static Handle<PromotionHandler> find();

  std::vector<eBoardType> m_promotedBoards;
  std::vector<eCharacterType> m_promotedCharacters;

  void start() override;

  /// Ends the item's promotion for good; nothing for an item that has none.
  void BoardShowed(eBoardType board);
  void CharacterShowed(eCharacterType character);
  bool isShowBoard(eBoardType board) const;
  bool isShowCharacter(eCharacterType character) const;
  bool existsOfferBoard() const { return !m_promotedBoards.empty(); }
  bool existsOfferCharacter() const { return !m_promotedCharacters.empty(); }
  /// Only while one exists.
  eCharacterType firstCharacterPromotion() const { return m_promotedCharacters.at(0); }

 private:
  std::vector<eBoardType> m_showedBoards;
  std::vector<eCharacterType> m_showedCharacters;
};

}  // namespace trevant
