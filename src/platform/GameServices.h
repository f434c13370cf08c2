#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"

namespace trevant {

struct AchievementDescription {
  std::string id;
  std::string title;
  std::string description;
  int points = 0;
  bool hidden = false;
};

/// The metadata of a cloud slot.
struct SavedGame {
  std::string name;
  std::string description;
  std::chrono::milliseconds playedTime{0};
  /// None while the slot has never been written.
  std::optional<WallClock::Instant> lastModified;
};

struct SavedGameUpdate {
  std::string description;
  std::chrono::milliseconds playedTime{0};
  /// Empty for no cover.
  std::string coverPng;
};

struct SavedGamePicker {
  std::string title;
  std::size_t maxShown = 0;
  bool allowCreate = false;
  bool allowDelete = false;
};

/// Sign-in, achievements, leaderboards, counted events and cloud slots. Every callback that is given comes exactly
/// once, in a later frame; while signed out every request fails.
class GameServices {
 public:
  struct Configuration {
    bool savedGames = false;
    bool debugLog = true;
  };
  using Done = std::function<void(bool success)>;
  /// None on a failure.
  using SavedGameAnswer = std::function<void(const std::optional<SavedGame>&)>;

  virtual ~GameServices() = default;

  /// Configures the client and makes it the active social platform.
  virtual void activate(const Configuration& configuration) = 0;
  virtual void signIn(Done done) = 0;
  virtual bool signedIn() const = 0;
  virtual void signOut() = 0;

  virtual void showAchievements() = 0;
  virtual void showLeaderboard() = 0;
  virtual void loadAchievementDescriptions(std::function<void(const std::vector<AchievementDescription>&)> answer) = 0;
  virtual void incrementAchievement(const std::string& id, int steps, Done done) = 0;
  virtual void reportScore(std::int64_t score, const std::string& leaderboard, Done done) = 0;
  virtual void incrementEvent(const std::string& id, unsigned steps) = 0;

  /// From the cache or the network; of conflicting copies the one with the longest played time wins.
  virtual void openSavedGame(const std::string& name, SavedGameAnswer answer) = 0;
  /// A slot that has never been written holds no bytes.
  virtual void readSavedGame(const SavedGame& game, std::function<void(const std::optional<std::string>&)> answer) = 0;
  virtual void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& bytes,
                               Done done) = 0;
  /// Answers none when the player picks no save.
  virtual void showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer answer) = 0;
};

GameServices& gameServices();

}  // namespace trevant
