#pragma once

#include "drive/BotPlanner.h"

namespace trevant {

class PlayerController;

/// Plays a run as a player does: it looks at what is ahead and swipes, at most four times a second.
class Bot {
 public:
  static constexpr double secondsBetweenSwipes = 0.25;

  explicit Bot(Driver& driver) : driver_(driver) {}

  /// Whether it leaves a free lane for coins and pick-ups.
  bool greedy = true;

  /// Throws `DriveError` when the run is lost or gets nowhere.
  void playTo(float z);
  /// One frame, or the frames of one swipe.
  void turn();

 private:
  bool answerBonusTutorial();
  void leapOverRoofs(const PlayerController& player);
  void think(const PlayerController& player);
  void replan(const bot::Planner& planner);
  void goForPrize(const bot::Planner& planner, const bot::View& view, const bot::Runner& runner, int earliest);
  bot::Runner imagine(const PlayerController& player) const;
  void keepTime(const PlayerController& player);
  void swipe(Swipe direction);
  float stepsPerFrame() const;
  /// The fixed steps that surely pass between the start of a swipe and its effect.
  int latency() const;

  Driver& driver_;
  bot::Sight sight_;
  bot::Plan plan_;
  double swipedAt_ = -secondsBetweenSwipes;
  std::uint64_t step_ = 0;
  std::uint64_t thinksAtStep_ = 0;
  float crouchLeft_ = 0;
  bool crouching_ = false;
};

}  // namespace trevant
