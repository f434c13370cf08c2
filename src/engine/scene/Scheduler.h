#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace trevant {

/// The routines and delayed calls of the world. Each dies with its owner.
class Scheduler {
 public:
  enum class Phase { fixedStep, afterUpdate, endOfFrame };

  RoutineId start(Component& owner, Routine routine);
  /// One routine of the owner, or all of them.
  void stop(const Component& owner, RoutineId routine);
  void stopAll(const Component& owner);
  /// Resumes each routine that is due in this phase, once.
  void resume(Phase phase);

  void callLater(const Referable& owner, std::string_view name, float seconds, std::function<void()> call);
  /// The empty name stands for every call of the owner.
  void cancel(const Referable& owner, std::string_view name);
  bool pending(const Referable& owner, std::string_view name) const;
  /// Makes the calls that are due, earliest first.
  void callDue();

 private:
  struct Task {
    Handle<Component> owner;
    RoutineId id;
    Routine routine;
    Wait::Kind kind = Wait::Kind::nextFrame;
    double dueAt = 0;
    std::uint64_t waitingSinceFrame = 0;
  };
  struct Call {
    Handle<const Referable> owner;
    std::string name;
    double dueAt;
    std::uint64_t serial;
    std::function<void()> call;

    bool matches(const Referable& wantedOwner, std::string_view wantedName) const;
  };

  static void step(Task& task);
  static bool due(const Task& task, Phase phase);

  std::vector<std::unique_ptr<Task>> tasks_;
  /// Sorted by due time.
  std::vector<Call> calls_;
  std::uint64_t serial_ = 0;
};

}  // namespace trevant
