#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/missions/Mission.h"

namespace trevant {

/// The missions and their reward track, as the cloud save carries them.
struct MissionsBlock {
  /// No player gets near these many generations; a larger count is damage, and would hang the start.
  static constexpr int mostGenerations = 999;

  int maxTier = 0;
  int maxRewardLevel = 0;
  std::vector<Mission> missions;
  std::vector<MissionReward> steps;

  /// None when the block is cut short, a count or length is impossible, a text is refused, or the
  /// track has no step of its last level to go on from.
  static std::optional<MissionsBlock> read(std::string_view bytes);
  std::string write() const;
  friend bool operator==(const MissionsBlock&, const MissionsBlock&) = default;
};

}  // namespace trevant
