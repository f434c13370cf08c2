/*
 * Decides what surprise boxes and daily gifts hold, and credits it to the store. A box type comes
 * from a table of shares. A daily gift comes from the day that `DailyRewardTimeSet` keeps: fixed
 * on days 1 and 2, drawn on the others, where boards, characters and skins are picked among those
 * with a stock of 0. Drawing and crediting are separate steps, and nothing is remembered between
 * them. A caller therefore has to keep the gift it was given and pass that same one to
 * `giveDailyGift`.
 */
#include "game/progress/gifts/SurpriseManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/run/pickups/SurpriseController.h"

namespace trevant {
namespace {

/// A draw below `end`, and not below the row before, gives `type`.
struct Share {
  int end;
  eSurpriseType type;
};

// The ends must rise from row to row, as the search in `CalcSurprise` relies on that order. A type
// may have several rows: `coins2` holds 70 to 79 less ten, that is 60 to 69, then 90 to 92 and 96
// to 97, together 15 of the 99 draws.
constexpr std::array<Share, 10> surpriseShares{{
    {30, eSurpriseType::coins1},
    {60, eSurpriseType::boards1},
    {70, eSurpriseType::coins2},
    {80, eSurpriseType::boards2},
    {85, eSurpriseType::coins3},
    {90, eSurpriseType::boards3},
    {93, eSurpriseType::coins2},
    {96, eSurpriseType::boards2},
    {98, eSurpriseType::coins2},
    {99, eSurpriseType::boards2},
}};

constexpr std::array<sDailyGift, 4> dailySurprises{{
    {eDailyGift::surprise, 50000, eDailyGift::coin},
    {eDailyGift::surprise, 10, eDailyGift::consumableBoard},
    {eDailyGift::surprise, 5, eDailyGift::consumableBoard},
    {eDailyGift::surprise, 5000, eDailyGift::coin},
}};

constexpr sDailyGift firstDayGift{eDailyGift::coin, 1500};
constexpr sDailyGift secondDayGift{eDailyGift::consumableBoard, 5};

// A product that the catalogue does not have is not lacking, so it cannot become a gift.
bool lacking(const Product* product) { return product != nullptr && product->stock == 0; }

sDailyGift boardGift() {
  const eBoardType board = SurpriseManager::CalcDailyGiftBoard();
  if (board == eBoardType::max) return SurpriseManager::CalcDailyGiftSurprise();
  return {.Gift = eDailyGift::board, .Quantity = 1, .Board = board};
}

// Days 3 to 5 draw anew on each call, so two calls for the same day can differ. A day outside 1 to
// 5, such as the -1 before the first gift, gives the default gift of no coins.
sDailyGift giftOfDay(int day) {
  switch (day) {
    case 1: return firstDayGift;
    case 2: return secondDayGift;
    case 3: return SurpriseManager::CalcDailyGiftSurprise();
    case 4: return boardGift();
    case 5: return SurpriseManager::CalcDailyGiftCharacter();
    default: return {};
  }
}

// Counts from 1, so `character0` and its skins are no candidates. A character with a stock of 0 is
// offered itself and its skins are passed over, so a skin does not come before its character.
std::vector<SurpriseManager::sGiftCharacter> characterCandidates() {
  const MyStore& store = *MyStore::Instance();
  std::vector<SurpriseManager::sGiftCharacter> candidates;
  for (int number = 1; number < static_cast<int>(eCharacterType::max); ++number) {
    const auto character = static_cast<eCharacterType>(number);
    if (lacking(store.FindProductCharacter(character))) {
      candidates.push_back({character, eSkinType::skin0, false});
      continue;
    }
    for (const eSkinType skin : {eSkinType::skin1, eSkinType::skin2}) {
      if (lacking(store.FindProductCharacterSkin(character, skin))) candidates.push_back({character, skin, true});
    }
  }
  return candidates;
}

// Kinds other than these two credit nothing, but the store is saved all the same.
void giveCounted(MyStore& store, eDailyGift kind, int quantity) {
  if (kind == eDailyGift::coin) store.earnCoins(quantity);
  if (kind == eDailyGift::consumableBoard) store.Give(productId::boards, static_cast<float>(quantity));
  store.Save();
}

}  // namespace

eSurpriseType SurpriseManager::CalcSurprise() {
  const int draw = rng().range(0, surpriseShares.back().end);
  // Finds the first row whose end is above the draw: 29 gives `coins1`, 30 gives `boards1`. The
  // draw has to stay below the last end, 99, or the search would run past the table and there
  // would be no row to read.
  return std::ranges::upper_bound(surpriseShares, draw, {}, &Share::end)->type;
}

// The comparisons rely on the order of the enum, with `coins1` to `coins4` and `boards1` to
// `boards5` each in one unbroken run. `coins5` goes through the coin product and `Give` instead of
// `earnCoins`.
void SurpriseManager::giveSurprise(const SurpriseController& pSurprise) {
  using enum eSurpriseType;
  MyStore& store = *MyStore::Instance();
  const eSurpriseType type = pSurprise.SurpriseType;
  const auto quantity = static_cast<float>(pSurprise.Cantidad);
  if (type >= coins1 && type <= coins4) store.earnCoins(pSurprise.Cantidad);
  if (type == coins5) store.Give(store.FindCoin(), quantity);
  if (type >= boards1 && type <= boards5) store.Give(productId::boards, quantity);
  store.Save();
}

int SurpriseManager::getDayNumber() { return DailyRewardTimeSet::Instance()->DayReward(); }

sDailyGift SurpriseManager::getDailyGift() { return giftOfDay(getDayNumber()); }

sDailyGift SurpriseManager::getDailyGift(std::string_view id) {
  for (int day = 1; day <= DailyRewardTimeSet::lastDay; ++day) {
    // An id that matches no day ends in the default gift, which credits 0 coins.
    if (id == "dia" + std::to_string(day)) return giftOfDay(day);
  }
  return {};
}

sDailyGift SurpriseManager::CalcDailyGiftSurprise() { return rng().pick(dailySurprises); }

// `max` stands for an empty choice, which `boardGift` turns into a surprise. Unlike the
// characters, boards are counted from 0.
eBoardType SurpriseManager::CalcDailyGiftBoard() {
  std::vector<eBoardType> candidates;
  for (int number = 0; number < static_cast<int>(eBoardType::max); ++number) {
    const auto board = static_cast<eBoardType>(number);
    if (lacking(MyStore::Instance()->FindProductBoard(board))) candidates.push_back(board);
  }
  return candidates.empty() ? eBoardType::max : rng().pick(candidates);
}

sDailyGift SurpriseManager::CalcDailyGiftCharacter() {
  const std::vector<sGiftCharacter> candidates = characterCandidates();
  if (candidates.empty()) return CalcDailyGiftSurprise();
  const auto& [character, skin, characterBuyed] = rng().pick(candidates);
  return {.Gift = characterBuyed ? eDailyGift::skin : eDailyGift::character, .Character = character, .Skin = skin};
}

void SurpriseManager::giveDailyGift(const sDailyGift& gift) {
  MyStore& store = *MyStore::Instance();
  switch (gift.Gift) {
    case eDailyGift::board: store.GiveBoard(gift.Board); break;
    case eDailyGift::character: store.GiveCharacter(gift.Character); break;
    case eDailyGift::skin: store.GiveCharacterSkin(gift.Character, gift.Skin); break;
    // A surprise is credited by what it holds, not by its own kind: {surprise, 5000, coin} earns
    // 5000 coins. The default case takes plain coins and hoverboards, whose kind is in `Gift`
    // itself.
    case eDailyGift::surprise: giveCounted(store, gift.Surprise, gift.Quantity); break;
    default: giveCounted(store, gift.Gift, gift.Quantity); break;
  }
}

}  // namespace trevant
