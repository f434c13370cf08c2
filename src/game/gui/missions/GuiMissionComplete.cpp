/*
 * Polls the mission manager for completions and announces them on a banner. Update starts a
 * routine that waits for the other screens to close and then shows one announcement, and the timer
 * in update hides it again. The two flags, one for waiting and one for showing, keep a second
 * routine from starting in the meantime.
 */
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

// While another screen is open, the search by tag is repeated at this interval and not in each
// frame.
constexpr float recheckSeconds = 0.5F;

}  // namespace

void GuiMissionComplete::update() {
  if (_isShowing) {
    // Unscaled, so the banner also closes while game time is slowed or stopped.
    timerDisable += gameTime().unscaledDelta();
    if (timerDisable > _showTimer) setShown(false);
  }
  // Tested after the timer, so a banner hidden just above can make way for the next completion in
  // the same frame.
  if (_isShowing || waitShowMisions) return;
  if (MissionManager::Instance()->HasNewCompletion()) startRoutine(showWhenAlone());
}

// The completion stays queued until it can be shown, so a loss that closes the HUD in the meantime loses none: the
// next HUD announces it.
Routine GuiMissionComplete::showWhenAlone() {
  // Holds update back, which would otherwise start another routine in each frame of the wait.
  waitShowMisions = true;
  while (!alone()) co_await waitSeconds(recheckSeconds);
  // Nothing is awaited from here on, so _isShowing takes over before update can run again.
  waitShowMisions = false;
  MissionManager& missions = *MissionManager::Instance();
  // A mission goes before a reward step, and one pass shows just one of them. Update finds the
  // rest once the banner has closed.
  if (const auto mission = missions.GetNewCompletedMission()) {
    show(*mission);
  } else if (const auto step = missions.GetNewCompletedMissionReward()) {
    show(*step);
  }
}

// A banner that is about to close would take its announcement with it.
bool GuiMissionComplete::alone() const { return findAllByTag(tags::Gui).size() < 2 && !object().doomed(); }

void GuiMissionComplete::show(const Mission& mission) {
  missionTexts::describe(*_textMissionComplete, mission);
  const char* prefix = mission.Reward == eMissionReward::multiplier ? "X" : "";
  announce(frameMission, mission.Reward, prefix + std::to_string(mission.RewardQuantity));
}

void GuiMissionComplete::show(const MissionReward& step) {
  missionTexts::describe(*_textMissionComplete, step);
  // For a multiplier step that has been paid, valueOf returns the level given here; before that it
  // adds the step's quantity to the level.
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
  // Reset on showing as well as hiding, so each announcement gets its full time.
  timerDisable = 0;
  _frame->object().setActive(shown);
  rewards->object().setActive(shown);
  _textMissionComplete->object().setActive(shown);
  _textReward->object().setActive(shown);
}

}  // namespace trevant
