#pragma once

#include "engine/scene/Component.h"

namespace trevant {

/// Asks whether the player really wants to quit.
class GuiExitGame final : public Component {
 public:
  void YesButtonOnClick();
  void NoButtonOnClick();

  void start() override;
  void update() override;
};

}  // namespace trevant
