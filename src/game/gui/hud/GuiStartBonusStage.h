#pragma once

#include "engine/scene/Component.h"

namespace trevant {

/// A card at the start or the end of a bonus stage, which hands over to the HUD when its time is up.
class GuiStartBonusStage final : public Component {
 public:
  float secondsActive = 3;
  /// The card ends a stage, so it never leads to the tutorial.
  bool finished = false;

  void createGuiHud();
  void createTutorialBonusStage();

  void start() override;
};

}  // namespace trevant
