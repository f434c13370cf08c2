#pragma once

#include <variant>
#include <vector>

#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/missions/Mission.h"

/// What the missions screen and the banner both say about missions.
namespace trevant::missionTexts {

/// The goal of a mission: "Collect 200 coins in one run".
void describe(StringLanguageSettings& label, const Mission& mission);
/// The title of a reward step: "Missions completed 3/3".
void describe(StringLanguageSettings& label, const MissionReward& step);
void describeReward(StringLanguageSettings& label, eMissionReward reward, std::string value);
/// What a step pays; for a multiplier, the level that it leads to, or `rewardedLevel` once it has been paid.
int valueOf(const MissionReward& step, int rewardedLevel);
/// The whole part of the run controller's score multiplier.
int multiplierLevel();

using HistoryEntry = std::variant<Mission, MissionReward>;

/// Newest first, each reward step just before the mission that completed it.
std::vector<HistoryEntry> history(std::vector<Mission> missions, const std::vector<MissionReward>& steps);

}  // namespace trevant::missionTexts
