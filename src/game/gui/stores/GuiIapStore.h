#pragma once

#include "game/gui/stores/GuiStore.h"

namespace trevant {

/// The coin store: what the player has, and the free-coins video.
class GuiIapStore final : public GuiStore {
 public:
  void start() override;
};

}  // namespace trevant
