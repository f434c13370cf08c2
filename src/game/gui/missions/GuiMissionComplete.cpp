#include "game/gui/missions/GuiMissionComplete.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "game/Tags.h"
#include "game/gui/missions/MissionTexts.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Game.h"
#include "game/run/audio/SoundManager.h"

namespace trevant {
namespace {

constexpr float recheckSeconds = 0.5F;

}  // namespace

void GuiMissionComplete::update() {
  if (_isShowing) {
    timerDisable += gameTime().unscaledDelta();
    if (timerDisable > _showTimer) setShown(false);
  }
  // A banner that is about to close would take an announcement with it.
  if (_isShowing || waitShowMisions || object().doomed()) return;
  MissionManager& missions = *MissionManager::Instance();
  if (const auto mission = missions.GetNewCompletedMission()) {
    startRoutine(showWhenAlone(*mission));
  } else if (const auto step = missions.GetNewCompletedMissionReward()) {
    startRoutine(showWhenAlone(*step));
  }
}

template <class Completed>
Routine GuiMissionComplete::showWhenAlone(Completed completed) {
  waitShowMisions = true;
  while (findAllByTag(tags::Gui).size() >= 2) co_await waitSeconds(recheckSeconds);
  show(completed);
  waitShowMisions = false;
}

void GuiMissionComplete::show(const Mission& mission) {
  missionTexts::describe(*_textMissionComplete, mission);
  const char* prefix = mission.Reward == eMissionReward::multiplier ? "X" : "";
  announce(frameMission, mission.Reward, prefix + std::to_string(mission.RewardQuantity));
}

void GuiMissionComplete::show(const MissionReward& step) {
  missionTexts::describe(*_textMissionComplete, step);
  announce(frameSuperMission, step.Reward,
           std::to_string(missionTexts::valueOf(step, missionTexts::multiplierLevel())));
}

void GuiMissionComplete::announce(const SpritePtr& frame, eMissionReward reward, std::string value) {
  _frame->sprite = frame;
  if (reward == eMissionReward::multiplier) rewards->sprite = _surprise;
  if (reward == eMissionReward::boards) rewards->sprite = _board;
  if (reward == eMissionReward::coins) rewards->sprite = _coin;
  missionTexts::describeReward(*_textReward, reward, std::move(value));
  setShown(true);
  object().get<Animator>()->restart("missionComplete");
  Game::Instance()->Sounds->PlayMissionComplete();
}

void GuiMissionComplete::setShown(bool shown) {
  _isShowing = shown;
  timerDisable = 0;
  _frame->object().setActive(shown);
  rewards->object().setActive(shown);
  _textMissionComplete->object().setActive(shown);
  _textReward->object().setActive(shown);
}

}  // namespace trevant
