#pragma once

#include <string>
#include <string_view>

/// The enumerations that the run shares with the rest of the game. Their numbers are saved: never reorder them.
namespace trevant {

/// `wait` is the resting state between screens.
enum class eGameState { play, pause, showcontinuar, showreward, wait, showgameover, mainmenu, lose, tutorial };

enum class eCharacterState {
  Lose,
  Running,
  Turning,
  Returning,
  Crouching,
  Jumping,
  ShoesJumping,
  PogoJumping,
  JetPackJumping,
  Wait,
  Reward,
  Falling,
  PreGround,
  PreJumping,
  Atrapa,  ///< Caught by the guard.
  Idle,
  InitGame,
  ShowBoard,
  LoseGame,
  changeAnimation
};

/// "Carril": a lane.
enum class eCarril { left, center, right };

/// `character0` has no template.
enum class eCharacterType {
  character0,
  character1,
  character2,
  character3,
  character4,
  character5,
  characterExtraterrestre,
  characterPirata,
  characterHindu,
  character9,
  character10,
  character11,
  character12,
  character13,
  character14,
  max
};

enum class eSkinType { skin0, skin1, skin2, skinFree1Navidad = 100, max };

// clang-format off
enum class eBoardType {
  board0, board1, board2, board3, board4, board5, board6, board7, board8, board9,
  board10, board11, board12, board13, board14, board15, board16, board17, board18, board19,
  board20, board21, board22, board23, board24, board25, board26, board27, board28, board29,
  max
};
// clang-format on

enum class ePowerUpType { shoes, jetpack, magnet, scoremultiplier, board, pogo, surprisebox, coin, sidePogo };

enum class eSurpriseType { coins1, coins2, coins3, coins4, coins5, boards1, boards2, boards3, boards4, boards5, max };

/// "Subte" is the underground railway. The `bonus` types are the modules of the bonus stages.
enum class eStreetType {
  city,
  bridgeMiddle,
  tunnel,
  forest,
  beach,
  forestFractured,
  subwaySewerFirst,
  subwayStreetFirst,
  subwaySewerMiddle,
  subwaySewerLast,
  subwayStreetMiddle,
  subwayStreetLast,
  bridgeFirst,
  bridgeLast,
  parkFirst,
  parkMiddle,
  parkLast,
  subteFirst,
  subteMiddle,
  subteLast,
  tutorial,
  cityFirst,
  beachLast,
  chinaFirst,
  china,
  chinatunnel,
  chinaBonus,
  downtown,
  downtownNearCross,
  downtownMiddleCross,
  downtownParkRiver,
  downtownParkTrigger,
  downtownParkFirst,
  downtownFirst,
  downtownPark,
  bonusChinaFirst,
  bonusChina,
  bonusChinaLast,
  bonusDowntown,
  bonusDowntownLast,
  test
};

enum class eTutorialState { crouch, jump, turnleft, turnright, dobletap, ready, finish };

enum class eTypeBonusStage { bonusChina, bonusDowntown };

enum class eTutorialBonusState { jump, turnLeft, turnRight, finish };

/// What a bonus spawner places.
enum class eTypeSurpriseBonus {
  bonusSurpriseBox,
  pogoBonusChina,
  bonusBoard,
  bonusRubis,
  bonusSurpriseBoxDowntown,
  entranceBonusDowntown
};

/// What a bonus stage's chest holds.
enum class eBonusSurpriseType {
  coinPack1,
  coinPack2,
  coinPack3,
  boardCollectable1,
  boardCollectable2,
  board,
  character,
  coinPack0
};

/// The name of a value as it is written above; a value without one gives its number.
std::string toString(eGameState value);
std::string toString(eCharacterState value);
std::string toString(eCharacterType value);
std::string toString(eSkinType value);
std::string toString(eBoardType value);
std::string toString(ePowerUpType value);
std::string toString(eSurpriseType value);
std::string toString(eStreetType value);
std::string toString(eTypeSurpriseBonus value);
std::string toString(eBonusSurpriseType value);

}  // namespace trevant
