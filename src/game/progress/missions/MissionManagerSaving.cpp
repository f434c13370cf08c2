/*
 * Moves the missions and the reward track between memory and two stores: the Configuration, entry
 * by entry, and one byte block holding both lists. Loading from the Configuration rebuilds each
 * list in a fixed order: identity first, then generated tiers or levels, then saved states. Both
 * ways in finish by deriving the active missions and the active step from those states.
 */
#include "engine/core/Log.h"
#include "game/progress/Configuration.h"
#include "game/progress/blocks/ByteBlock.h"
#include "game/progress/blocks/MissionsBlock.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/progress/missions/MissionManager.h"

namespace trevant {

void MissionManager::loadMissions() {
  const Configuration& saved = *Configuration::Instance();
  for (int index = 0; Mission & mission : _missionList) mission.place(0, index++);
  _maxTier = saved.getMaxMissionTier();
  for (int tier = 0; tier < _maxTier; ++tier) generateTier(tier);
  for (Mission& mission : _missionList) {
    mission.State = saved.getMissionState(mission);
    if (mission.State == eMissionState::completed) mission.CompletedOrder = saved.getMissionCompletedOrder(mission);
  }
  findActiveMissions();
  InitMissions();
}

void MissionManager::loadRewardTrack() {
  const Configuration& saved = *Configuration::Instance();
  for (int position = 0; MissionReward & step : _missionRewardList) step.Id = std::to_string(position++);
  _maxRewardLevel = saved.getMaxMissionRewardLevel();
  for (int level = 0; level < _maxRewardLevel; ++level) generateLevel(level);
  for (MissionReward& step : _missionRewardList) step.State = saved.getMissionRewardState(step);
  if (findActiveStep()) {
    MissionReward& step = _missionRewardList[_activeMissionReward];
    // The index is usable here because findActiveStep() sets it whenever it returns true.
    step.Progress = saved.getMissionRewardProgress(step);
  } else {
    activateNextStep();
  }
}

// Keeps positions in _missionList, so it has to run again after that list is replaced or a state
// changes.
void MissionManager::findActiveMissions() {
  _activeMissions.clear();
  for (std::size_t at = 0; at < _missionList.size(); ++at) {
    if (_missionList[at].State == eMissionState::active) _activeMissions.push_back(at);
  }
}

bool MissionManager::findActiveStep() {
  // Searches from the end, so the last active step wins. The test comes before the decrement:
  // three steps are visited as 2, 1, 0, and an empty list ends at once without wrapping the
  // unsigned index.
  for (std::size_t at = _missionRewardList.size(); at-- > 0;) {
    if (_missionRewardList[at].State != eMissionRewardState::active) continue;
    _activeMissionReward = at;
    return true;
  }
  return false;
}

void MissionManager::Save(bool avoidStoreSaving) {
  Configuration& saved = *Configuration::Instance();
  saved.setMaxMissionTier(_maxTier);
  saved.setMaxMissionRewardLevel(_maxRewardLevel);
  for (const Mission& mission : _missionList) {
    saved.setMissionState(mission);
    if (mission.State == eMissionState::active && !mission.inOneRun()) saved.setMissionProgress(mission);
    if (mission.State == eMissionState::completed) saved.setMissionCompletedOrder(mission);
  }
  for (const MissionReward& step : _missionRewardList) {
    saved.setMissionRewardState(step);
    if (step.State == eMissionRewardState::active) saved.setMissionRewardProgress(step);
  }
  // A skipped store save leaves _saveStore set, so a later Save() without the flag still carries
  // it out.
  if (!_saveStore || avoidStoreSaving) return;
  MyStore::Instance()->Save();
  _saveStore = false;
}

std::string MissionManager::getByteSave() const {
  return MissionsBlock{_maxTier, _maxRewardLevel, _missionList, _missionRewardList}.write();
}

bool MissionManager::LoadMissionByByte(std::string_view dataBuffer) {
  // The block is read whole before a member changes, so a refused one leaves the manager as it
  // was.
  std::optional<MissionsBlock> block = MissionsBlock::read(dataBuffer);
  if (!block) {
    logWarning("A damaged missions block was refused");
    return false;
  }
  _maxTier = block->maxTier;
  _maxRewardLevel = block->maxRewardLevel;
  _missionList = std::move(block->missions);
  _missionRewardList = std::move(block->steps);
  findActiveMissions();
  if (!findActiveStep()) activateNextStep();
  return true;
}

bool MissionManager::LoadMissionByByte(std::string_view dataBuffer, int index, int count) {
  return LoadMissionByByte(slice(dataBuffer, index, count));
}

}  // namespace trevant
