#pragma once

#include <functional>

#include "drive/Driver.h"
#include "engine/core/Random.h"

namespace trevant {

/// Taps, swipes, goes back, pauses, loses the network and moves the clock at random, to find what nobody thought of.
class RandomPlayer {
 public:
  /// `relaunch` replaces the running game, once it has quit, by a new one on the same data.
  RandomPlayer(Driver& driver, std::uint64_t seed, std::function<void()> relaunch);

  /// Plays for that much game time, then finds the main menu. Throws `DriveError` when an error is logged, a
  /// stock falls below 0 or the menu cannot be reached.
  void play(double gameSeconds);

 private:
  void act();
  void pressAButton();
  void playProperly(double seconds);
  Vec2 anywhere();
  void reachMainMenu();
  void headForMenu();
  static void checkHealth();

  Driver& driver_;
  Random random_;
  std::function<void()> relaunch_;
};

}  // namespace trevant
