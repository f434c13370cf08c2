/*
 * Fills the missions screen and decides where its exits lead. Start notes whether a run is paused,
 * and that flag settles which buttons appear and what the back key does. The active step and rows
 * are filled at once, the history only when its tab is first opened.
 */
#include "game/gui/missions/GuiMissions.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/gui/layout/CheckPositionGui.h"
#include "game/gui/missions/ItemGuiMission.h"
#include "game/gui/missions/MissionTexts.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/services/ads/PnAds.h"

namespace trevant {
namespace {

constexpr float bannerFactor = 0.4F;

}  // namespace

void GuiMissions::start() {
  // Comes first, as the texts of the reward steps depend on the multiplier level.
  Game::Instance()->UpdateMultiplierLevel();
  _inGame = Game::Instance()->GameState == eGameState::pause;
  btn_resume->setActive(_inGame);
  btn_settings->setActive(_inGame);
  showActiveStep();
  fillActiveRows();
  showActivedMissions();
  startRoutine(placeBannerPivot());
}

void GuiMissions::update() {
  if (!backKeyReleased(*this)) return;
  if (_inGame) {
    Resume();
  } else {
    MainMenu();
  }
}

void GuiMissions::Resume() {
  PnAds::instance()->EnterGame();
  gameTime().scale = Common::cCountDownTimeScale;
  Game::Instance()->changeGui("GuiCountDown");
}

void GuiMissions::MainMenu() {
  // Time may be standing still under a paused run, so it is set going again before leaving.
  gameTime().scale = Common::cTimeScale;
  if (_inGame) {
    Game::Instance()->LoadSceneIngame();
  } else {
    Game::Instance()->setMainMenu();
  }
}

void GuiMissions::Settings() { Game::Instance()->changeGui("GuiSettings"); }

void GuiMissions::showActiveStep() {
  const MissionReward& step = MissionManager::Instance()->GetActiveMissionsReward();
  // A step that asks for no missions counts as asking for one, which keeps both divisions below
  // from dividing by zero.
  const int goal = std::max(step.MissionQuantity, 1);
  const int value = missionTexts::valueOf(step, missionTexts::multiplierLevel());
  missionTexts::describeReward(*_rewardDescription, step.Reward, std::to_string(value));
  // Multiplied in 64 bits and rounded down: 2 of 3 missions give 66, while the bar gets about
  // 0.667.
  _textProgress->SetAttribute({std::to_string(100LL * step.Progress / goal)});
  _progressBar->setValue(static_cast<float>(step.Progress) / static_cast<float>(goal));
}

void GuiMissions::fillActiveRows() {
  const std::vector<Mission> missions = MissionManager::Instance()->GetActiveMissions();
  for (std::size_t i = 0; const auto& row : _missionActivedItemList) {
    row->object().setActive(i < missions.size());
    // The index moves on only with a filled row. With three rows and two missions it stops at 2,
    // which hides the third row; missions beyond the last row are not shown.
    if (i < missions.size()) row->SetTexts(missions[i++]);
  }
}

void GuiMissions::fillHistory() {
  const MissionManager& manager = *MissionManager::Instance();
  // The history runs from newest to oldest, so the level is counted back from the present one. At
  // level 6, a newest multiplier step worth 1 says 6, and the multiplier step before it says 5.
  int level = static_cast<int>(Game::Instance()->ScoreMultiplierLevel);
  for (const auto& entry : missionTexts::history(manager.GetCompletedMissions(), manager.GetCompletedRewards())) {
    Object& copy = instantiate(_missionCompletedItem->source(), {.parent = _missionCompletedItem->parent()});
    ItemGuiMission& row = *copy.get<ItemGuiMission>();
    if (const auto* step = std::get_if<MissionReward>(&entry)) {
      row.SetTexts(*step, level);
      if (step->Reward == eMissionReward::multiplier) level -= step->RewardQuantity;
    } else {
      row.SetTexts(std::get<Mission>(entry));
    }
  }
  // Hidden last, so that the copies are taken from a row that is still active.
  _missionCompletedItem->setActive(false);
}

// A long history takes its time to build, so pausing does not pay for it.
void GuiMissions::showTab(bool history) {
  // The flag is set as it is read, so switching between the tabs does not add the rows twice.
  // Opening the other tab leaves it untouched.
  if (history && !std::exchange(historyFilled_, true)) fillHistory();
  _contenedorCompletedMission->setActive(history);
  _contenedorActivedMission->setActive(!history);
}

Routine GuiMissions::placeBannerPivot() {
  // Put off until start has switched the buttons, rows and tabs.
  co_await nextFrame();
  CheckPositionGui::placeBannerPivot(bannerPositionPivot, bannerFactor);
}

}  // namespace trevant
