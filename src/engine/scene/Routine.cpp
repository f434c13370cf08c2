/*
 * Resumes nested coroutines from the innermost outwards: an awaited routine must end before the
 * one awaiting it goes on.
 */
#include "engine/scene/Routine.h"

namespace trevant {

bool Routine::resume() {
  promise_type& promise = frame_.promise();
  // Loops so that a newly awaited routine starts within this same call.
  do {
    if (promise.inner.frame_) {
      if (promise.inner.resume()) return true;
      promise.inner = Routine(nullptr);
    }
    frame_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
  } while (promise.inner.frame_);
  return !frame_.done();
}

Wait Routine::waitingFor() const {
  const promise_type& promise = frame_.promise();
  return promise.inner.frame_ ? promise.inner.waitingFor() : promise.wait;
}

}  // namespace trevant
