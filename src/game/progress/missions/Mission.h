#pragma once

#include <string>
#include <string_view>

#include "game/progress/Enums.h"

namespace trevant {

/// A goal of the player, and what it pays.
struct Mission {
  /// "T12N05" is the copy in tier 12 of base mission 5.
  std::string Id;
  int Index = 0;
  int Tier = 0;
  eMissionType Type = eMissionType::coins;
  int Quantity = 0;
  int Progress = 0;
  /// Up to this tier the mission must be done within one run.
  int MaxOneRunTier = 3;
  /// Has no copies in higher tiers.
  bool Unique = false;
  eMissionReward Reward = eMissionReward::coins;
  int RewardQuantity = 0;
  eMissionState State = eMissionState::bloqued;
  /// How many missions were complete once this one was.
  int CompletedOrder = 0;

  bool inOneRun() const { return Tier <= MaxOneRunTier; }
  /// Sets tier, index and the id that names them.
  void place(int tier, int index);
  std::string SerializeToString() const;
  /// Tier and index come from the id. A text that is refused changes nothing.
  bool DeserializeFromString(std::string_view data);
  friend bool operator==(const Mission&, const Mission&) = default;
};

/// A step of the reward track: it pays after `MissionQuantity` completed missions.
struct MissionReward {
  /// Its position on the track.
  std::string Id;
  int MissionQuantity = 0;
  eMissionReward Reward = eMissionReward::coins;
  int Progress = 0;
  eMissionRewardState State = eMissionRewardState::bloqued;
  int RewardQuantity = 0;
  int Level = 0;

  std::string SerializeToString() const;
  /// A text that is refused changes nothing.
  bool DeserializeFromString(std::string_view data);
  friend bool operator==(const MissionReward&, const MissionReward&) = default;
};

}  // namespace trevant
