#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/run/Enums.h"

namespace trevant {

/// The prize table of a bonus stage's chest. Saved pity counters raise the chance of rare prizes that have not come up.
class ProbabilityBonusSurpriseBox final : public Component {
 public:
  struct ProbabilityItemBonus {
    std::string id;
    eBonusSurpriseType typeSurpriseBonus = eBonusSurpriseType::coinPack1;
    /// The shares of a table add up to 1.
    float probablityReal = 0;
    /// The item has a pity counter.
    bool autoIncrementProbability = false;
  };

  std::vector<ProbabilityItemBonus> Items;

  void recalculeProbability();
  eBonusSurpriseType getItemRandom();
  /// The prize for a draw from 0 to 1; it moves the pity counters on.
  eBonusSurpriseType itemAt(float draw);

  void awake() override { recalculeProbability(); }
};

}  // namespace trevant
