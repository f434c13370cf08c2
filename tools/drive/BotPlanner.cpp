/*
 * Searches for swipes that bring an imagined runner through one view. Each attempt is simulated
 * step by step, and wherever a swipe is allowed a copy is kept, from which four longer attempts
 * grow. An attempt that reaches the horizon is the answer; one that fails is dropped. `holds`
 * plays a finished plan through the same simulation without branching.
 */
#include "drive/BotPlanner.h"

#include <algorithm>
#include <unordered_set>

namespace trevant::bot {
namespace {

constexpr int searchSteps = 100;
constexpr int checkSteps = 72;
/// A search tries a swipe at every so many steps.
constexpr int stride = 2;
constexpr std::size_t mostSwipes = 5;

}  // namespace

/// Two runners that follow one plan: one on time, one late.
struct Planner::Attempt {
  Runner prompt;
  Runner late;
  std::array<Move, mostSwipes> moves{};
  std::size_t moveCount = 0;
  int step = 0;

  // A plan longer than `mostSwipes` makes `at` throw.
  Attempt(const Runner& runner, const Plan& plan) : prompt(runner), late(runner) {
    for (const Move& move : plan) moves.at(moveCount++) = move;
  }

  std::optional<Swipe> swipeAt(int at) const {
    for (std::size_t i = 0; i < moveCount; ++i) {
      if (moves[i].step == at) return moves[i].swipe;
    }
    return std::nullopt;
  }

  Attempt with(Swipe swipe) const {
    Attempt longer = *this;
    longer.moves.at(longer.moveCount++) = {step, swipe};
    return longer;
  }
};

// With slack 3, a swipe for step 10 reaches the late runner at step 13. Both runners must survive.
bool Planner::advance(Attempt& attempt, int slack) const {
  const int step = attempt.step++;
  return attempt.prompt.step(view_, attempt.swipeAt(step)) && attempt.late.step(view_, attempt.swipeAt(step - slack));
}

bool Planner::holds(const Plan& plan, int slack) const {
  Attempt attempt(runner_, plan);
  while (attempt.step < checkSteps) {
    if (!advance(attempt, slack)) return false;
  }
  return true;
}

std::optional<Plan> Planner::search(int slack, const Plan& opening) const {
  std::unordered_set<std::uint64_t> tried;
  // Breadth first by the number of swipes; of equally many, the later ones first.
  for (std::deque<Attempt> open{Attempt(runner_, opening)}; !open.empty(); open.pop_front()) {
    Attempt& attempt = open.front();
    const int free =
        attempt.moveCount == 0 ? limits_.earliest : attempt.moves.at(attempt.moveCount - 1).step + limits_.gap;
    std::vector<Attempt> forks;
    do {
      if (attempt.step == searchSteps) return Plan(attempt.moves.begin(), attempt.moves.begin() + attempt.moveCount);
      // In a do-while loop `continue` still evaluates the condition, so the attempt advances.
      if (attempt.step < free || (attempt.step - limits_.earliest) % stride != 0) continue;
      const std::uint64_t key = (attempt.prompt.likeness() * 1000003 + attempt.late.likeness()) * 127 + attempt.step;
      // A similar attempt with no more swipes has already been here at this step; only the forks
      // gathered before it are still worth following.
      if (!tried.insert(key).second) break;
      if (attempt.moveCount < mostSwipes) forks.push_back(attempt);
    } while (advance(attempt, slack));

    for (auto fork = forks.rbegin(); fork != forks.rend(); ++fork) {
      for (const Swipe swipe : {Swipe::up, Swipe::down, Swipe::left, Swipe::right}) open.push_back(fork->with(swipe));
    }
  }
  return std::nullopt;
}

}  // namespace trevant::bot
