#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/localisation/components/StringLanguageSettings.h"

namespace trevant {

class ItemGuiMission;
class Slider;

/// The active missions and their history. Opened over a paused run it is the pause screen.
class GuiMissions final : public Component {
 public:
  Handle<Object> bannerPositionPivot;
  Handle<StringLanguageSettings> _rewardDescription;
  Handle<StringLanguageSettings> _textProgress;
  Handle<Slider> _progressBar;
  Handle<Object> btn_resume;
  Handle<Object> btn_settings;
  /// "Contenedor": the container of a tab.
  Handle<Object> _contenedorActivedMission;
  std::vector<Handle<ItemGuiMission>> _missionActivedItemList;
  Handle<Object> _contenedorCompletedMission;
  /// The history's rows are copies of this one, beside it.
  Handle<Object> _missionCompletedItem;

  bool isIngame() const { return _inGame; }

  void Resume();
  void MainMenu();
  void Settings();
  void showCompletedMissions() { showTab(true); }
  void showActivedMissions() { showTab(false); }

  void start() override;
  void update() override;

 private:
  void showActiveStep();
  void fillActiveRows();
  void fillHistory();
  void showTab(bool history);
  Routine placeBannerPivot();

  bool _inGame = false;
  bool historyFilled_ = false;
};

}  // namespace trevant
