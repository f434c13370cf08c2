#pragma once

#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/missions/Mission.h"

namespace trevant {

/// The banner that announces completed missions and reward steps, one at a time, once no other screen is open.
class GuiMissionComplete final : public Component {
 public:
  Handle<Image> _frame;
  SpritePtr frameMission;
  SpritePtr frameSuperMission;
  Handle<StringLanguageSettings> _textMissionComplete;
  Handle<StringLanguageSettings> _textReward;
  Handle<Image> rewards;
  SpritePtr _coin;
  SpritePtr _board;
  SpritePtr _surprise;
  /// Seconds of real time.
  float _showTimer = 3;

  void start() override { setShown(false); }
  void update() override;

 private:
  Routine showWhenAlone();
  bool alone() const;
  void show(const Mission& mission);
  void show(const MissionReward& step);
  void announce(const SpritePtr& frame, eMissionReward reward, std::string value);
  void setShown(bool shown);

  bool _isShowing = false;
  bool waitShowMisions = false;
  float timerDisable = 0;
};

}  // namespace trevant
