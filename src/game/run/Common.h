#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trevant {

/// The game's constants. The ids and addresses that belong to the game's account are settings.
class Common {
 public:
  static constexpr float cStreetWidth = 9.5F;
  static constexpr float cLaneWidth = 3.1666667F;
  static constexpr float cSpeedSmoothing = 2;
  static constexpr float cGravity = 36;
  /// What each unit of distance adds to the speed factor.
  static constexpr float cPositionFactor = 0.000125F;
  /// The time scale while running and in the menus.
  static constexpr float cTimeScale = 1.1F;
  static constexpr float cCountDownTimeScale = 0.15F;
  /// Stands still to the eye, yet is no pause.
  static constexpr float cNearStopTimeScale = 0.000001F;
  static constexpr int cShowRateRuns = 6;
  static constexpr int cShowRateCount = 6;
  static constexpr std::string_view guiPauseName = "GuiMissions";

  static constexpr std::string_view keyTutorialFinished = "TutorialFinishedAndroid";
  static constexpr std::string_view keyCharacterType = "CharacterTypeAndroid";
  static constexpr std::string_view keyBoardType = "BoardTypeAndroid";
  static constexpr std::string_view keySkinType = "SkinTypeAndroid";
  /// Selects the family of street cycles.
  static constexpr std::string_view keyCycleFamily = "VsGame";
  static constexpr std::string_view keyBonusTutorialFinished = "tutoBonusC";

  static constexpr std::string_view RewardCoin = "coins";
  static constexpr std::string_view RewardRubi = "rubies";
  static constexpr std::string_view RewardBoard = "boards";

  static const std::string& IDLeaderBoardScore();
  static const std::string& IDDistance1();
  static const std::string& IDDistance2();
  static const std::string& IDDistance3();
  static const std::string& IDCoins1();
  static const std::string& IDCoins2();
  static const std::string& urlRate();

  /// The middle of the lane that `x` lies in.
  static constexpr float snapToLane(float x) {
    return x < -cLaneWidth / 2 ? -cLaneWidth : (x > cLaneWidth / 2 ? cLaneWidth : 0);
  }

  std::vector<std::string_view> QuestRewards{RewardCoin, RewardRubi, RewardBoard};
};

}  // namespace trevant
