#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/System.h"

namespace trevant::desktop {

/// The stand-ins' answers on their way to the game. Like a phone's, none arrives within the asking call.
class Answers final : public System {
 public:
  void post(std::function<void()> answer);
  void beginFrame() override;

 private:
  struct Pending {
    std::uint64_t frame;
    std::function<void()> answer;
  };
  std::deque<Pending> pending_;
};

/// Runs `answer` at the beginning of the next frame.
void later(std::function<void()> answer);

/// The same for a callback that may be empty.
template <class... Parameters, class... Values>
void answerLater(const std::function<void(Parameters...)>& callback, Values... values) {
  if (callback) later([callback, values...] { callback(values...); });
}

}  // namespace trevant::desktop
