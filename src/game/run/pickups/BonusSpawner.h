#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/run/Enums.h"

namespace trevant {

/// Decides once whether to place a bonus stage's entrance or item, then destroys its own object.
class BonusSpawner final : public Component {
 public:
  struct SettingsSpawn {
    eTypeSurpriseBonus typeSpawn = eTypeSurpriseBonus::bonusSurpriseBox;
    bool active = false;
    /// Clears the street from 20 behind to 250 ahead first.
    bool deleteObject = false;
    /// More runs than this must have been played.
    int numberRun = 0;
    /// Percent.
    int chanceInstantiate = 0;
    /// The least score of the run.
    int distanceToInstantiate = 0;
  };

  /// The first active entry counts.
  std::vector<SettingsSpawn> settingObjectSpawn;

  void start() override;

 private:
  static bool passes(const SettingsSpawn& entry);
  void clearArea() const;
};

}  // namespace trevant
