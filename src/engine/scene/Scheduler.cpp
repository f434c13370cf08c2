/*
 * Runs routines and delayed calls on behalf of owners. A routine is stepped until it waits, and
 * the wait it reports decides in which phase and at what time it is stepped again. Delayed calls
 * sit in a list sorted by due time, which `callDue` empties from the front. An owner handle that
 * has become empty marks work as dead, whether the owner is gone or the routine was stopped or has
 * ended.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/GameTime.h"
#include "engine/scene/Guarded.h"

namespace trevant {
namespace {

/// Sums of frame times fall a hair short of the round numbers that they stand for.
bool reached(double now, double dueAt) {
  // Ten frames of 0.1 add up to 0.9999999999999999, which has to count as 1.
  constexpr double rounding = 1e-7;
  return now + rounding >= dueAt;
}

}  // namespace

RoutineId Scheduler::start(Component& owner, Routine routine) {
  const RoutineId id{++serial_};
  // The routine runs to its first wait before `start` returns. Tasks are held by pointer, so this
  // one stays in place if the routine starts others and the vector grows.
  step(*tasks_.emplace_back(std::make_unique<Task>(Task{owner, id, std::move(routine)})));
  return id;
}

// A stopped routine may be the one that is running, so it is only disowned here and freed in `resume`.
void Scheduler::stop(const Component& owner, RoutineId routine) {
  for (const auto& task : tasks_) {
    if (task->id == routine && task->owner.get() == &owner) task->owner = nullptr;
  }
}

void Scheduler::stopAll(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->owner.get() == &owner) task->owner = nullptr;
  }
}

void Scheduler::resume(Phase phase) {
  // The count is taken beforehand: a routine started during the pass has already had its first
  // step. Nothing is erased until the loop is over, so the indices hold.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->owner && due(*tasks_[i], phase)) step(*tasks_[i]);
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

void Scheduler::step(Task& task) {
  // False until `resume` reports otherwise, so a step that yields no answer ends the routine.
  bool goesOn = false;
  guarded(*task.owner, [&] { goesOn = task.routine.resume(); });
  if (!goesOn) {
    task.owner = nullptr;
    return;
  }
  const GameTime& time = gameTime();
  const Wait wait = task.routine.waitingFor();
  task.kind = wait.kind;
  task.dueAt = (wait.kind == Wait::Kind::realSeconds ? time.unscaledNow() : time.now()) + wait.seconds;
  task.waitingSinceFrame = time.frame();
}

bool Scheduler::due(const Task& task, Phase phase) {
  if (task.kind == Wait::Kind::fixedStep) return phase == Phase::fixedStep;
  if (task.kind == Wait::Kind::endOfFrame) return phase == Phase::endOfFrame;
  const GameTime& time = gameTime();
  // The frame must have moved on too. A zero wait begun during the updates of frame 7 is passed
  // over after those updates and resumes in frame 8.
  return phase == Phase::afterUpdate && time.frame() > task.waitingSinceFrame &&
         reached(task.kind == Wait::Kind::realSeconds ? time.unscaledNow() : time.now(), task.dueAt);
}

bool Scheduler::Call::matches(const Referable& wantedOwner, std::string_view wantedName) const {
  return owner.get() == &wantedOwner && (wantedName.empty() || name == wantedName);
}

void Scheduler::callLater(const Referable& owner, std::string_view name, float seconds, std::function<void()> call) {
  const double dueAt = gameTime().now() + std::max(seconds, 0.0F);
  // The upper bound puts a call behind those due at the same moment, so equal times keep the order
  // in which they were asked for.
  calls_.insert(std::ranges::upper_bound(calls_, dueAt, {}, &Call::dueAt),
                Call{owner, std::string(name), dueAt, ++serial_, std::move(call)});
}

void Scheduler::cancel(const Referable& owner, std::string_view name) {
  std::erase_if(calls_, [&](const Call& call) { return call.matches(owner, name); });
}

bool Scheduler::pending(const Referable& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const Call& call) { return call.matches(owner, name); });
}

void Scheduler::callDue() {
  // Calls made from here on get higher serials and end the loop, so a call that repeats itself
  // with no delay cannot hold up the frame.
  const std::uint64_t lastBefore = serial_;
  while (!calls_.empty() && calls_.front().serial <= lastBefore && reached(gameTime().now(), calls_.front().dueAt)) {
    // Moved out and erased before it is made, because the call may add or cancel others and so
    // shift the list.
    const Call next = std::move(calls_.front());
    calls_.erase(calls_.begin());
    if (next.owner) guarded(*next.owner, next.call);
  }
}

}  // namespace trevant
