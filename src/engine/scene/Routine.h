#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace trevant {

/// What a routine waits for.
struct Wait {
  enum class Kind { nextFrame, endOfFrame, fixedStep, gameSeconds, realSeconds };
  Kind kind = Kind::nextFrame;
  double seconds = 0;
};

inline Wait nextFrame() { return {Wait::Kind::nextFrame}; }
inline Wait endOfFrame() { return {Wait::Kind::endOfFrame}; }
inline Wait nextFixedStep() { return {Wait::Kind::fixedStep}; }
inline Wait waitSeconds(double seconds) { return {Wait::Kind::gameSeconds, seconds}; }
inline Wait waitRealSeconds(double seconds) { return {Wait::Kind::realSeconds, seconds}; }

/// A coroutine that a component runs with `startRoutine`. It may `co_await` a `Wait` or another routine.
/// Take parameters by value, and never make a capturing lambda a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Runs up to the next wait; false once the routine has ended. What the routine threw is thrown on.
  bool resume();
  /// What the routine, or the one that it awaits, is waiting for.
  Wait waitingFor() const;

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
  std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
  Wait wait;
  Routine inner{nullptr};
  std::exception_ptr failure;

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  static std::suspend_always initial_suspend() { return {}; }
  static std::suspend_always final_suspend() noexcept { return {}; }
  static void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }
  std::suspend_always await_transform(Wait next) {
    wait = next;
    return {};
  }
  std::suspend_always await_transform(Routine&& next) {
    inner = std::move(next);
    return {};
  }
};

}  // namespace trevant
