#pragma once

#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "game/run/Enums.h"

namespace trevant::sheets {

/// The real game on a stretch of track that a sheet chooses. It begins at the main menu.
class StagedRun {
 public:
  StagedRun();

  Driver driver;

  /// A new run over these streets, with their obstacles, from the start of the first.
  void begin(const std::vector<eStreetType>& streets, eCharacterType runner = eCharacterType::character1);
  /// Removes the obstacles, coins and pick-ups.
  void clearTrack() const;
  /// Lets the bot play until the runner is that far along the stretch.
  void playTo(float along);
  /// Puts the runner on the next thing that has a roof to run on.
  void climbRoof();
  void take(ePowerUpType type) const;
  /// The place on the ground that far ahead of the runner, in a lane from -1 to 1.
  Vec3 ahead(int lane, float distance) const;

 private:
  void placeRunner(Vec3 at) const;
};

}  // namespace trevant::sheets
