/*
 * Lowers prices by writing the reduced amounts back into `ServerParameters` at the start, so
 * whoever asks there afterwards gets the offer price without knowing about offers. The lookups
 * return the amount taken off, not the price.
 */
#include "game/progress/catalogue/OfferHandler.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

// A price of 500 with an offer of 100 gives 400; with an offer of 600 it gives 0.
int reduced(int price, int offer) { return price > offer ? price - offer : 0; }

}  // namespace

// Needs a living catalogue, since its object is where the search begins.
Handle<OfferHandler> OfferHandler::find() { return MyStore::Instance()->object().getInChildren<OfferHandler>(); }

void OfferHandler::start() {
  // A second catalogue is on its way out; its offers would lower the prices twice.
  if (object().doomed()) return;
  ServerParameters& prices = *ServerParameters::Instance();
  // Each pass reads the current price and lowers it, so running this again would deduct the offer
  // again.
  for (const auto& [board, offer] : _boardOffer) {
    prices.SetBoardPrice(board, reduced(prices.GetBoardPrice(board), offer));
  }
  for (const auto& [character, skin, offer] : _characterOffer) {
    prices.SetCharacterSkinPrice(character, skin, reduced(prices.GetCharacterSkinPrice(character, skin), offer));
  }
}

int OfferHandler::isOfferBoard(eBoardType board) const {
  // Returns the first entry, while `start` applies every one. A board must be listed once for the
  // two to agree.
  const auto found = std::ranges::find(_boardOffer, board, &OfferBoard::Board);
  return found == _boardOffer.end() ? 0 : found->ValueOffer;
}

int OfferHandler::isOfferCharacter(eCharacterType character, eSkinType skin) const {
  const auto found = std::ranges::find_if(
      _characterOffer, [=](const OfferCharacter& offer) { return offer.Character == character && offer.Skin == skin; });
  return found == _characterOffer.end() ? 0 : found->ValueOffer;
}

}  // namespace trevant
