#pragma once

#include "engine/scene/Component.h"

namespace trevant {

/// The screen between runs. Each opening brings up the cross-promotion view and then at most one start-up pop-up.
class GuiMainMenu final : public Component {
 public:
  GuiMainMenu();

  void Play();
  void SelectCharacter();
  void ShowMissions();
  void Settings();
  void FreeCoins();
  void OnAchievementsButtonClick();
  void OnLeaderboardButtonClick();
  void Share();
  void ButtonLoginOnClick() {}
  void DisableInput();
  void EnableInput();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  static void CheckShowPopup();
};

/// Marks the leaderboard's place in a layout; the game services draw the board itself.
class GuiLeaderboard final : public Component {};

}  // namespace trevant
