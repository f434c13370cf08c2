/*
 * Builds the shop as an object that holds the storage, the catalogue and, on two children, the
 * offers and promotions. The helpers fill the lists of one shared `MyStore`, and tag each product
 * with the id or enum values by which it is known. Stock is 0 unless a helper says otherwise, so
 * the few products with more are what a new player starts with.
 */
#include "content/progress/Progress.h"
#include "game/progress/catalogue/CharacterNames.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/catalogue/OfferHandler.h"
#include "game/progress/catalogue/PromotionHandler.h"
#include "game/progress/store/StoragePlayerPrefs.h"
#include "game/progress/store/StoreInventorySerializer.h"

namespace trevant::progress {
namespace {

/// Enough to learn the double tap in the tutorial and to try it for real, and one second chance.
constexpr float startingBoards = 3;
constexpr float startingRevives = 1;

template <class T>
T& addProduct(MyStore::List<T>& list, std::string_view name, std::string_view description, float stock = 0) {
  // The list holds the product by shared pointer, so the returned reference stays valid when the
  // list grows. Callers use it to set the tag that the constructor doesn't take.
  return *list.emplace_back(std::make_shared<T>("", std::string(name), std::string(description), stock));
}

void addConsumables(MyStore& store) {
  addProduct(store._products, "Hoverboards", "One ride each", startingBoards).id = productId::boards;
  addProduct(store._products, "Revives", "Go on after a crash", startingRevives).id = productId::revives;
  addProduct(store._products, "Score multiplier", "Earned with missions").id = productId::initialScoreMultiplier;
}

void addCharacters(MyStore& store) {
  // Starts at 1, so the enum's value 0 gets no product, whereas the boards do start at 0. `max` is
  // the end of the range and is left out.
  for (int number = 1; number < static_cast<int>(eCharacterType::max); ++number) {
    const auto character = static_cast<eCharacterType>(number);
    const float stock = character == eCharacterType::character1 ? 1 : 0;
    addProduct(store._characters, characterName(character, eSkinType::skin0), "Runner", stock).CharacterType =
        character;
    for (const eSkinType skin : {eSkinType::skin1, eSkinType::skin2}) {
      // An empty name means that the character has no such skin; without this check the shop would
      // list a blank outfit.
      if (characterName(character, skin).empty()) continue;
      ProductCharacterSkin& outfit = addProduct(store._characterSkins, characterName(character, skin), "Outfit");
      outfit.CharacterType = character;
      outfit.SkinType = skin;
    }
  }
}

void addBoards(MyStore& store) {
  for (int number = 0; number < static_cast<int>(eBoardType::max); ++number) {
    const auto board = static_cast<eBoardType>(number);
    addProduct(store._boards, toString(board), "Board design", board == eBoardType::board0 ? 1 : 0).BoardType = board;
  }
}

void addUpgrades(MyStore& store) {
  using enum ePowerUpType;
  // Written out rather than counted through, so a new power-up type gets no upgrade until it is
  // added here.
  for (const ePowerUpType type : {shoes, jetpack, magnet, scoremultiplier, board}) {
    addProduct(store._powerUpUpgrades, toString(type), "Lasts longer").PowerUpType = type;
  }
}

/// One cheap board and one cheap runner put a first purchase within a day's play.
void setOffers(OfferHandler& offers) {
  // Assigning replaces the whole list. A runner's entry names a skin as well, so an outfit is
  // offered in the same way as the runner: character1 appears here with skin1.
  offers._boardOffer = {{eBoardType::board1, 7500}, {eBoardType::board6, 3000}, {eBoardType::board17, 5000}};
  offers._characterOffer = {{eCharacterType::character2, eSkinType::skin0, 7500},
                            {eCharacterType::character1, eSkinType::skin1, 5000},
                            {eCharacterType::characterPirata, eSkinType::skin0, 25000}};
}

void setPromotions(PromotionHandler& promotions) {
  promotions.m_promotedBoards = {eBoardType::board1, eBoardType::board6};
  promotions.m_promotedCharacters = {eCharacterType::character2, eCharacterType::character13};
}

}  // namespace

Template store() {
  // The shop is filled when the template is applied to its root, not when `store` is called.
  return {"Store", [](Object& root) {
            auto& storage = root.add<PnLib::Store::StoragePlayerPrefs>();
            root.add<PnLib::Store::StoreInventorySerializer>();
            MyStore& catalogue = root.add<MyStore>();
            catalogue.storage = storage;
            catalogue._coin = std::make_shared<Currency>(std::string(productId::coin), 0, "Coins");
            addConsumables(catalogue);
            addCharacters(catalogue);
            addBoards(catalogue);
            addUpgrades(catalogue);
            setOffers(root.child("Offers").add<OfferHandler>());
            setPromotions(root.child("Promotions").add<PromotionHandler>());
          }};
}

}  // namespace trevant::progress
