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
  friend bool operator==(const CloudSave&, const CloudSave&) = default;
};

}  // namespace trevant
