#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/run/Enums.h"

namespace trevant {

/// Takes coins off the prices of chosen boards and characters when it starts. No price goes below 0.
class OfferHandler final : public Component {
 public:
  struct OfferBoard {
    eBoardType Board{};
    int ValueOffer = 0;
  };
  struct OfferCharacter {
    eCharacterType Character{};
    /// `skin0` is the character itself.
    eSkinType Skin{};
    int ValueOffer = 0;
  };

  /// The one among the catalogue's children.
  static Handle<OfferHandler> find();

  std::vector<OfferBoard> _boardOffer;
  std::vector<OfferCharacter> _characterOffer;

  void start() override;

  /// The coins off; 0 without an offer.
  int isOfferBoard(eBoardType board) const;
  int isOfferCharacter(eCharacterType character, eSkinType skin = eSkinType::skin0) const;
};

}  // namespace trevant
