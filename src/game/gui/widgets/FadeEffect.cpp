/*
 * Runs one alpha fade at a time. `FadeIn` and `FadeOut` both go through `begin`, which stops the
 * running routine before it starts `fade`.
 */
#include "game/gui/widgets/FadeEffect.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace trevant {

void FadeEffect::start() { keepAcrossScenes(object()); }

void FadeEffect::FadeIn(std::function<void()> callback) { begin(0, 1, _totalTimeIn, std::move(callback)); }

void FadeEffect::FadeOut(std::function<void()> callback) { begin(1, 0, _totalTimeOut, std::move(callback)); }

void FadeEffect::begin(float from, float to, float seconds, std::function<void()> callback) {
  stopRoutine(running_);
  running_ = startRoutine(fade(from, to, seconds, std::move(callback)));
}

Routine FadeEffect::fade(float from, float to, float seconds, std::function<void()> callback) {
  _sprite->color.a = from;
  // With a duration of zero the loop is skipped, and with it the division.
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += gameTime().delta();
    _sprite->color.a = blend(from, to, elapsed / seconds);
    co_await nextFrame();
  }
  // The last step can pass `seconds`, so the end value is set outright.
  _sprite->color.a = to;
  // The callback may begin the next fade, which must not stop the routine that is calling it.
  running_ = {};
  if (callback) callback();
}

}  // namespace trevant
