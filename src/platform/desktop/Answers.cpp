/*
 * Holds back the desktop platform's answers so that each runs in a later frame than the one it was
 * posted in, oldest first.
 */
#include "platform/desktop/Answers.h"

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Slots.h"

namespace trevant::desktop {

void Answers::post(std::function<void()> answer) { pending_.push_back({gameTime().frame(), std::move(answer)}); }

void Answers::beginFrame() {
  // An answer posted by another answer bears the current frame's number, so it ends the loop and
  // waits.
  while (!pending_.empty() && pending_.front().frame < gameTime().frame()) {
    const auto answer = std::move(pending_.front().answer);
    // Removed before the call, so an answer that throws is not run again.
    pending_.pop_front();
    try {
      answer();
    } catch (const std::exception& failure) {
      logError("An answer of the platform could not be handled: {}", failure.what());
    }
  }
}

void later(std::function<void()> answer) { service<Answers>().post(std::move(answer)); }

}  // namespace trevant::desktop
