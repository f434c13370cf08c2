/*
 * Counts what happens in a run towards the active missions, pays for those that are done and moves
 * the reward track on. An event goes through `progressMission` to `complete`, which pays the
 * mission, queues a copy to be shown and lets `advanceRewardTrack` count it. After that,
 * `ActivateGameMissions` fills the freed place, making a new tier when no blocked mission fits.
 * Active entries are kept as positions, because both lists grow while they are in use and a
 * pointer or reference into them may not outlive that.
 */
#include "game/progress/missions/MissionManager.h"

#include <algorithm>
#include <iterator>

#include "game/progress/Configuration.h"
#include "game/progress/Registration.h"
#include "game/progress/blocks/MissionsBlock.h"
#include "game/progress/blocks/SavedText.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Game.h"

namespace trevant {
namespace {

/// Score comes in crumbs every step; it is counted once more than this has gathered.
constexpr float scoreBatch = 10;

// Multiplies in double, so a large quantity cannot overflow `int` before `wholePart` converts it.
// `added` does its sum in double for the same reason.
int scaled(int quantity, float scale) { return wholePart(static_cast<double>(scale) * quantity); }

/// A multiplier step is worth more with every one that came before, so it is not scaled.
int scaledReward(eMissionReward reward, int quantity, float scale) {
  return reward == eMissionReward::multiplier ? quantity : scaled(quantity, scale);
}

int added(int count, int more) { return wholePart(static_cast<double>(count) + more); }

template <class Item, class State>
std::vector<Item> inState(const std::vector<Item>& items, State state) {
  std::vector<Item> found;
  std::ranges::copy_if(items, std::back_inserter(found), [state](const Item& item) { return item.State == state; });
  return found;
}

bool inTutorial() {
  const Handle<Game> game = Game::Instance();
  return game && game->GameState == eGameState::tutorial;
}

}  // namespace

Handle<MissionManager> MissionManager::Instance() { return registered<MissionManager>(); }

void MissionManager::awake() { registerOrLeave(*this); }

void MissionManager::start() {
  loadMissions();
  loadRewardTrack();
  // Set last, so that `onDestroy` does not save lists that were not loaded.
  loaded_ = true;
}

void MissionManager::onDestroy() {
  // A second manager that is not the registered one must not write its own state over that of the
  // first.
  if (loaded_ && Instance().get() == this) Save(true);
}

void MissionManager::progressMission(eMissionType pType, int pProgress) {
  if (inTutorial()) return;
  // The first match is enough, as `activateBlockedMission` does not let in a type that is already
  // active.
  const auto counted = std::ranges::find(_activeMissions, pType, [this](auto at) { return _missionList[at].Type; });
  if (counted == _activeMissions.end()) return;
  Mission& mission = _missionList[*counted];
  mission.Progress = added(mission.Progress, pProgress);
  // The check of the state keeps a completed mission that is still in the active set from paying
  // twice.
  if (mission.Progress < mission.Quantity || mission.State == eMissionState::completed) return;
  complete(mission);
  // May add a tier to `_missionList` and so move its entries; `mission` must not be used after
  // this call.
  ActivateGameMissions();
}

// Steps of 4, 4 and 2.25 gather 10.25: 10 goes to the mission and 0.25 stays for the next batch. A
// sum of exactly 10 still waits. Batches that fill during the tutorial are taken out here but
// count for nothing.
void MissionManager::AddScore(float pScore) {
  _acumulatedScore += pScore;
  if (_acumulatedScore <= scoreBatch) return;
  const int whole = wholePart(_acumulatedScore);
  _acumulatedScore -= static_cast<float>(whole);
  progressMission(eMissionType::score, whole);
}

void MissionManager::ActivateGameMissions() {
  const auto completed = [this](std::size_t at) { return _missionList[at].State == eMissionState::completed; };
  // The completed ones leave last, so that no successor has the type of the mission just done.
  for (auto open = std::ranges::count_if(_activeMissions, std::not_fn(completed)); open < activeCount; ++open) {
    activateNextMission();
  }
  std::erase_if(_activeMissions, completed);
}

void MissionManager::InitMissions() {
  for (const std::size_t at : _activeMissions) {
    Mission& mission = _missionList[at];
    mission.Progress = mission.inOneRun() ? 0 : Configuration::Instance()->getMissionProgress(mission);
  }
}

std::vector<Mission> MissionManager::GetActiveMissions() const {
  std::vector<Mission> active;
  active.reserve(_activeMissions.size());
  for (const std::size_t at : _activeMissions) active.push_back(_missionList[at]);
  return active;
}

std::vector<Mission> MissionManager::GetCompletedMissions() const {
  return inState(_missionList, eMissionState::completed);
}

std::vector<MissionReward> MissionManager::GetCompletedRewards() const {
  return inState(_missionRewardList, eMissionRewardState::rewarded);
}

std::optional<Mission> MissionManager::GetNewCompletedMission() {
  if (_newCompletedMissions.empty()) return std::nullopt;
  Mission oldest = std::move(_newCompletedMissions.front());
  _newCompletedMissions.pop_front();
  return oldest;
}

std::optional<MissionReward> MissionManager::GetNewCompletedMissionReward() {
  return std::exchange(_newCompletedMissionReward, std::nullopt);
}

// Each tier is made from the one before, so the scale compounds: at 2, a quantity of 50 in tier 0
// becomes 100 in tier 1 and 200 in tier 2. `MaxOneRunTier` is copied as it is, so with a value of
// 3 the copies from tier 4 on count across runs.
void MissionManager::generateTier(int tier) {
  for (std::size_t at = 0, count = _missionList.size(); at < count; ++at) {
    const Mission& source = _missionList[at];
    if (source.Tier != tier || source.Unique) continue;
    Mission copy{.Type = source.Type,
                 .Quantity = scaled(source.Quantity, MissionTierScale),
                 .MaxOneRunTier = source.MaxOneRunTier,
                 .Reward = source.Reward,
                 .RewardQuantity = scaledReward(source.Reward, source.RewardQuantity, MissionTierScale)};
    copy.place(tier + 1, source.Index);
    // `source` refers into this list and may dangle once it grows, which is why the copy is
    // finished first.
    _missionList.push_back(std::move(copy));
  }
}

void MissionManager::generateLevel(int level) {
  if (_missionRewardList.empty()) return;
  // Ids go on from the last step: after "10" come "11" and "12". An id that is not a number counts
  // as 0.
  std::int64_t id = parseNumber<std::int64_t>(_missionRewardList.back().Id).value_or(0);
  for (std::size_t at = 0, count = _missionRewardList.size(); at < count; ++at) {
    const MissionReward& source = _missionRewardList[at];
    if (source.Level != level) continue;
    // The new step is complete before the list grows, and `source` is not read afterwards. Just
    // the pay is scaled; the number of missions a step asks for stays the same.
    _missionRewardList.push_back(
        {.Id = std::to_string(++id),
         .MissionQuantity = source.MissionQuantity,
         .Reward = source.Reward,
         .RewardQuantity = scaledReward(source.Reward, source.RewardQuantity, RewardLevelScale),
         .Level = level + 1});
  }
}

// Takes the first blocked mission in list order whose type is not active, so earlier tiers come
// first.
bool MissionManager::activateBlockedMission() {
  const auto next = std::ranges::find_if(_missionList, [this](const Mission& mission) {
    return mission.State == eMissionState::bloqued &&
           std::ranges::none_of(_activeMissions, [&](auto at) { return _missionList[at].Type == mission.Type; });
  });
  if (next == _missionList.end()) return false;
  next->State = eMissionState::active;
  _activeMissions.push_back(static_cast<std::size_t>(next - _missionList.begin()));
  return true;
}

void MissionManager::activateNextMission() {
  // A tier is made when no blocked mission fits, and not beyond `mostGenerations`; then the active
  // set may stay short. With `_maxTier` at 0, the next line copies tier 0 into tier 1 and leaves
  // `_maxTier` at 1.
  if (activateBlockedMission() || _maxTier == MissionsBlock::mostGenerations) return;
  generateTier(_maxTier++);
  activateBlockedMission();
}

void MissionManager::activateNextStep() {
  const auto blocked = [this] {
    return std::ranges::find(_missionRewardList, eMissionRewardState::bloqued, &MissionReward::State);
  };
  if (blocked() == _missionRewardList.end()) generateLevel(_maxRewardLevel++);
  // Searched again because `generateLevel` may have moved the list and made the earlier result
  // invalid. It still finds nothing if the level had no steps to copy.
  const auto next = blocked();
  if (next == _missionRewardList.end()) {
    logError("The reward track has no step to go on from");
    return;
  }
  next->State = eMissionRewardState::active;
  _activeMissionReward = static_cast<std::size_t>(next - _missionRewardList.begin());
}

void MissionManager::complete(Mission& mission) {
  mission.State = eMissionState::completed;
  // Counted after the state is set, so the mission includes itself and the first one done gets 1.
  // The copy for display is queued later, with this number in it.
  mission.CompletedOrder = static_cast<int>(std::ranges::count(_missionList, mission.State, &Mission::State));
  giveReward(mission.Reward, mission.RewardQuantity);
  _newCompletedMissions.push_back(mission);
  advanceRewardTrack();
}

void MissionManager::advanceRewardTrack() {
  MissionReward& step = _missionRewardList.at(_activeMissionReward);
  step.Progress = added(step.Progress, 1);
  if (step.Progress < step.MissionQuantity) return;
  step.State = eMissionRewardState::rewarded;
  giveReward(step.Reward, step.RewardQuantity);
  // Copied before `activateNextStep`, which may grow the list and leave `step` dangling. A step
  // that has not been fetched yet is replaced.
  _newCompletedMissionReward = step;
  activateNextStep();
}

// Credits the store without saving it and sets `_saveStore` to record that. Rubies credit nothing.
void MissionManager::giveReward(eMissionReward pReward, int pQuantity) {
  _saveStore = true;
  MyStore& store = *MyStore::Instance();
  switch (pReward) {
    case eMissionReward::coins: store.earnCoins(pQuantity); break;
    case eMissionReward::boards: store.Give(productId::boards, static_cast<float>(pQuantity)); break;
    case eMissionReward::multiplier:
      store.Give(productId::initialScoreMultiplier, static_cast<float>(pQuantity));
      // Comes after `Give`, so the game updates once the stock has changed. Without a game there
      // is nothing to update.
      if (const Handle<Game> game = Game::Instance()) game->UpdateMultiplierLevel();
      break;
    case eMissionReward::rubies: break;
  }
}

}  // namespace trevant
