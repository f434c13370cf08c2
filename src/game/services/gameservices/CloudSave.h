#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trevant {

/// The blob in the cloud slot: a byte for the tutorial, the best score, and two blocks that each follow their length.
struct CloudSave {
  bool tutorialFinished = false;
  int bestScore = 0;
  std::string inventory;
  std::string missions;

  /// None unless the blob is whole and both its blocks can be applied.
  static std::optional<CloudSave> read(std::string_view blob);
  std::string write() const;

  /// The player's progress as it stands.
  static CloudSave capture();
  /// Overwrites and saves the player's progress; a finished tutorial and a higher best score stay.
  void restore() const;
};

}  // namespace trevant
