/*
 * Fills one row from either a mission or a reward step. The progress part is skipped when the row
 * lacks its text or its bar, so one method serves both the active rows and the history.
 */
#include "game/gui/missions/ItemGuiMission.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/gui/missions/MissionTexts.h"

namespace trevant {

void ItemGuiMission::SetTexts(const Mission& mission) {
  missionTexts::describe(*_textDescription, mission);
  if (_textLeft && _progressBar) {
    // A mission stays in the active set until the next run, even when it is done.
    const int progress = mission.State == eMissionState::completed ? mission.Quantity : mission.Progress;
    // With 150 of 200 done the text gets 50 and the bar 0.75. A completed mission counts as 200 of
    // 200: its bar is full and this text is not set.
    if (progress < mission.Quantity)
      _textLeft->SetIdString("mission_left", {std::to_string(mission.Quantity - progress)});
    _progressBar->setValue(static_cast<float>(progress) / static_cast<float>(std::max(mission.Quantity, 1)));
  }
  _textReward->SetIdString("mission_individual_reward", {std::to_string(mission.RewardQuantity)});
  for (const auto& blur : _blursReward) blur->setActive(false);
  // A mission with another kind of reward keeps the icon that the row already has.
  if (mission.Reward == eMissionReward::boards) rewardIcon->sprite = _board;
  if (mission.Reward == eMissionReward::coins) rewardIcon->sprite = _coin;
}

void ItemGuiMission::SetTexts(const MissionReward& step, int multiplierlevel) {
  missionTexts::describe(*_textDescription, step);
  missionTexts::describeReward(*_textReward, step.Reward, std::to_string(missionTexts::valueOf(step, multiplierlevel)));
  for (const auto& blur : _blursReward) blur->setActive(true);
  rewardIcon->sprite = _surprise;
}

}  // namespace trevant
