#pragma once

#include <deque>
#include <optional>

#include "drive/BotRunner.h"

namespace trevant::bot {

/// A swipe, and in how many fixed steps from now the character should get it.
struct Move {
  int step = 0;
  Swipe swipe = Swipe::up;
};

using Plan = std::deque<Move>;

/// Finds the fewest swipes that get a runner through what it sees. A plan with `slack` also works when every swipe
/// comes that many steps late.
class Planner {
 public:
  struct Limits {
    /// No swipe can arrive before this step.
    int earliest = 0;
    /// The least number of steps between two swipes.
    int gap = 0;
  };

  Planner(const View& view, const Runner& runner, Limits limits) : view_(view), runner_(runner), limits_(limits) {}

  /// Over a shorter way than a search looks ahead, so that a plan lasts for a while.
  bool holds(const Plan& plan, int slack) const;
  /// A plan that begins with `opening`.
  std::optional<Plan> search(int slack, const Plan& opening = {}) const;

 private:
  struct Attempt;

  bool advance(Attempt& attempt, int slack) const;

  const View& view_;
  Runner runner_;
  Limits limits_;
};

}  // namespace trevant::bot
