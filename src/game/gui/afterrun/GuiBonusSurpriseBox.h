#pragma once

#include "engine/scene/Template.h"

namespace trevant {

/// Opens the chest of a bonus stage.
class GuiBonusSurpriseBox final : public Component {
 public:
  /// The run also collected a surprise box; the run beat the best score.
  bool isReward = false;
  bool newRecord = false;
};

}  // namespace trevant
