/*
 * Words missions and rewards, and merges the two completed lists into one history. Text keys are
 * built from the names of enum values, so a new mission or reward type also needs a text under its
 * key.
 */
#include "game/gui/missions/MissionTexts.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/localisation/LanguageSettings.h"
#include "game/run/Game.h"

namespace trevant::missionTexts {

void describe(StringLanguageSettings& label, const Mission& mission) {
  const std::string oneRun =
      mission.inOneRun() ? " " + Language::LanguageSettings::GetString("mission_desc_onerun") : "";
  label.SetIdString("mission_desc_" + toString(mission.Type), {std::to_string(mission.Quantity), oneRun});
}

void describe(StringLanguageSettings& label, const MissionReward& step) {
  // The same number stands on both sides, so the title reads as complete whatever the step's
  // progress.
  label.SetIdString("mission_reward_title", {fmt::format(" {0}/{0}", step.MissionQuantity)});
}

void describeReward(StringLanguageSettings& label, eMissionReward reward, std::string value) {
  label.SetIdString("mission_reward_" + toString(reward), {std::move(value)});
}

int valueOf(const MissionReward& step, int rewardedLevel) {
  if (step.Reward != eMissionReward::multiplier) return step.RewardQuantity;
  // At level 4 an unpaid step worth 1 gives 5. After payment the quantity must not be added again,
  // so the caller's level is used as it is.
  return step.State == eMissionRewardState::rewarded ? rewardedLevel : step.RewardQuantity + multiplierLevel();
}

int multiplierLevel() { return static_cast<int>(Game::Instance()->getScoreMultiplier()); }

std::vector<HistoryEntry> history(std::vector<Mission> missions, const std::vector<MissionReward>& steps) {
  std::ranges::stable_sort(missions, {}, &Mission::CompletedOrder);
  std::vector<HistoryEntry> entries;
  auto step = steps.begin();
  int sinceLastStep = 0;
  for (Mission& mission : missions) {
    entries.emplace_back(std::move(mission));
    // Steps of 2 and then 3 missions land after the second and the fifth mission. When the steps
    // run out, the remaining missions follow on their own.
    if (step != steps.end() && ++sinceLastStep == step->MissionQuantity) {
      entries.emplace_back(*step++);
      sinceLastStep = 0;
    }
  }
  // Built oldest first because the counting needs that order; turning it round also puts each step
  // ahead of the mission that completed it.
  std::ranges::reverse(entries);
  return entries;
}

}  // namespace trevant::missionTexts
