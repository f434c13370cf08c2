#pragma once

#include <string_view>

#include "game/progress/Enums.h"
#include "game/run/Enums.h"

namespace trevant {

class SurpriseController;

/// A daily gift; the default one is no coins.
struct sDailyGift {
  eDailyGift Gift = eDailyGift::coin;
  /// Of coins or hoverboards.
  int Quantity = 0;
  /// What a `surprise` holds: `coin` or `consumableBoard`.
  eDailyGift Surprise = eDailyGift::coin;
  eBoardType Board = eBoardType::board0;
  eCharacterType Character = eCharacterType::character0;
  eSkinType Skin = eSkinType::skin0;

  friend bool operator==(const sDailyGift&, const sDailyGift&) = default;
};

/// Draws and credits what surprise boxes and daily gifts hold. Every credit saves the catalogue.
class SurpriseManager {
 public:
  struct sGiftCharacter {
    eCharacterType character{};
    eSkinType skin{};
    /// The character is owned, so the candidate is its skin.
    bool characterBuyed = false;
  };

  static eSurpriseType CalcSurprise();
  static void giveSurprise(const SurpriseController& pSurprise);

  static int getDayNumber();
  static sDailyGift getDailyGift();
  /// "Día" is a day: the ids are "dia1" to "dia5".
  static sDailyGift getDailyGift(std::string_view id);
  static sDailyGift CalcDailyGiftSurprise();
  /// A board that the player lacks; `max` when there is none.
  static eBoardType CalcDailyGiftBoard();
  /// A character or skin that the player lacks; a surprise when there is none.
  static sDailyGift CalcDailyGiftCharacter();
  static void giveDailyGift(const sDailyGift& gift);
};

}  // namespace trevant
