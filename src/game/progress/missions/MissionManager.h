#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/missions/Mission.h"

namespace trevant {

/// Keeps three missions of different types going, and the reward track that they advance. Both lists grow without
/// end: each new generation is the last one scaled up. What it hands out are copies.
class MissionManager final : public Component {
 public:
  static constexpr int activeCount = 3;

  static Handle<MissionManager> Instance();

  float MissionTierScale = 2;
  float RewardLevelScale = 2;
  /// The base entries, followed by every generation made from them.
  std::vector<Mission> _missionList;
  std::vector<MissionReward> _missionRewardList;

  void awake() override;
  void start() override;
  /// Saves, as the catalogue does: a mission whose pay was kept must not come back after a quit in mid-run.
  void onDestroy() override;

  /// Counts towards the active mission of that type; nothing during the tutorial.
  void progressMission(eMissionType pType, int pProgress = 1);
  void AddScore(float pScore);
  void AddCoin() { progressMission(eMissionType::coins); }
  void AddSideBusCollision() { progressMission(eMissionType::sideBusCollision); }
  void AddJump() { progressMission(eMissionType::jumps); }
  void AddCrouch() { progressMission(eMissionType::crouchs); }
  void AddBoard() { progressMission(eMissionType::boards); }
  void AddSurpriseBox() { progressMission(eMissionType::surpriseboxs); }
  void AddPogo() { progressMission(eMissionType::pogos); }
  void AddShoes() { progressMission(eMissionType::shoes); }
  void AddMultiplier() { progressMission(eMissionType::multipliers); }
  void AddMagnet() { progressMission(eMissionType::magnets); }
  void AddSewer() { progressMission(eMissionType::sewers); }

  /// Replaces the completed missions of the active set, and fills it up.
  void ActivateGameMissions();
  /// At the start of a run: one-run missions go back to 0, the others to their saved progress.
  void InitMissions();
  void Save(bool avoidStoreSaving);

  std::vector<Mission> GetActiveMissions() const;
  const MissionReward& GetActiveMissionsReward() const { return _missionRewardList.at(_activeMissionReward); }
  std::vector<Mission> GetCompletedMissions() const;
  std::vector<MissionReward> GetCompletedRewards() const;
  /// Whether a completion waits to be shown.
  bool HasNewCompletion() const { return !_newCompletedMissions.empty() || _newCompletedMissionReward.has_value(); }
  /// Takes the oldest completion that has not been shown.
  std::optional<Mission> GetNewCompletedMission();
  /// Takes the step completed last, unless it has been shown.
  std::optional<MissionReward> GetNewCompletedMissionReward();

  /// The missions block of the cloud save.
  std::string getByteSave() const;
  /// Replaces both lists without saving. A damaged block changes nothing and answers false;
  /// `MissionsBlock::read` tells beforehand.
  bool LoadMissionByByte(std::string_view dataBuffer);
  bool LoadMissionByByte(std::string_view dataBuffer, int index, int count);

 private:
  void loadMissions();
  void loadRewardTrack();
  void findActiveMissions();
  bool findActiveStep();
  void generateTier(int tier);
  void generateLevel(int level);
  bool activateBlockedMission();
  void activateNextMission();
  void activateNextStep();
  void complete(Mission& mission);
  void advanceRewardTrack();
  void giveReward(eMissionReward pReward, int pQuantity);

  /// Positions in the two lists.
  std::vector<std::size_t> _activeMissions;
  std::size_t _activeMissionReward = 0;
  std::deque<Mission> _newCompletedMissions;
  std::optional<MissionReward> _newCompletedMissionReward;
  bool _saveStore = false;
  int _maxTier = 0;
  int _maxRewardLevel = 0;
  float _acumulatedScore = 0;
  bool loaded_ = false;
};

}  // namespace trevant
