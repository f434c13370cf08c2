#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "platform/GameServices.h"

namespace trevant::desktop {

struct Achievement {
  AchievementDescription about;
  std::int64_t goal = 0;
  std::int64_t steps = 0;

  bool unlocked() const { return steps >= goal; }
};

struct Score {
  std::int64_t value = 0;
  WallClock::Instant reported;
};

/// The local player's achievements, best scores and event counts, kept in `profile.json`.
class PlayerProfile {
 public:
  explicit PlayerProfile(Folder folder);
  PlayerProfile(const PlayerProfile&) = delete;
  PlayerProfile& operator=(const PlayerProfile&) = delete;
  ~PlayerProfile() { save(); }

  const std::vector<Achievement>& achievements() const { return achievements_; }
  /// Best first.
  const std::vector<Score>& scores() const { return scores_; }

  /// Null for an id that the game's account lacks.
  const Achievement* find(const std::string& id) const;
  void advance(const std::string& id, int steps);
  void addScore(const Score& score);
  void countEvent(const std::string& id, unsigned steps);
  /// Writes what has changed.
  void save();

 private:
  Folder folder_;
  std::vector<Achievement> achievements_;
  std::vector<Score> scores_;
  std::map<std::string, std::int64_t> events_;
  bool changed_ = false;
};

}  // namespace trevant::desktop
