#pragma once

#include <string>

/// The enumerations of the player's progress. Their numbers are saved: never reorder them.
namespace trevant {

/// The screen to go back to.
enum class eScene { none, gameover, store, mainmenu, pause };

/// The player's answer to the rate prompt.
enum class ePlayerLikeState { noshowed, like, nolike, rated, norated };

enum class eMissionType {
  coins,
  sideBusCollision,
  jumps,
  sewers,
  crouchs,
  surpriseboxs,
  boards,
  rubies,
  pogos,
  shoes,
  multipliers,
  magnets,
  score
};

enum class eMissionReward { coins, boards, rubies, multiplier };

/// "Bloqued": not yet reached.
enum class eMissionState { bloqued, active, completed };

enum class eMissionRewardState { bloqued, active, rewarded };

enum class eDailyGift { coin, consumableBoard, surprise, board, character, skin };

/// The name of a value as it is written above; a value without one gives its number.
std::string toString(eMissionType value);
std::string toString(eMissionReward value);

}  // namespace trevant
