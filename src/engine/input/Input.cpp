/*
 * Collects touch and key events in queues as they are fed, and once a frame `beginFrame` turns
 * them into the state that the queries answer from until the next one. An event that would change
 * a finger or key twice in one frame stays queued, with everything behind it. The queries meant
 * for the game first ask `hidden`.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/GameTime.h"
#include "engine/core/Slots.h"

namespace trevant {

std::span<const Touch> Input::touches() const { return hidden() ? std::span<const Touch>() : touches_; }
bool Input::pressed(Key key) const { return !hidden() && rawPressed(key); }
bool Input::released(Key key) const { return !hidden() && rawReleased(key); }
bool Input::down(Key key) const { return !hidden() && down_[index(key)]; }

// The touch that closes a holding screen is that screen's too.
bool Input::hidden() const { return heldAtFrameStart_ || gameTime().held(); }

void Input::feedTouch(int finger, TouchPhase phase, Vec2 position) {
  touchEvents_.push_back({finger, phase, position});
}

void Input::feedKey(Key key, bool down) { keyEvents_.push_back({key, down}); }

void Input::beginFrame() {
  heldAtFrameStart_ = gameTime().held();
  // An ended touch stays listed for the one frame that shows it, so it leaves here, before new
  // events arrive.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::stationary;
    touch.delta = {};
  }
  while (!touchEvents_.empty() && apply(touchEvents_.front())) touchEvents_.pop_front();
  takeKeys();
}

bool Input::apply(const Touch& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    // With one touch allowed, another finger is ignored while the first is on. Once the first has
    // ended in this frame, the event waits instead, so the next finger can begin a frame later.
    if (!multiTouch && !touches_.empty()) return touches_.front().phase != TouchPhase::ended;
    if (event.phase == TouchPhase::began) touches_.push_back(event);
  } else {
    // A tap whose beginning and end are fed together shows `began` now and `ended` a frame later.
    if (touch->phase == TouchPhase::began || touch->phase == TouchPhase::ended) return false;
    // Moves add up: from x 10 to 12 and then 15 gives a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.phase == TouchPhase::ended) {
      touch->phase = TouchPhase::ended;
    } else if (touch->delta != Vec2(0)) {
      touch->phase = TouchPhase::moved;
    }
  }
  // Moves of a finger that is not down add no touch but still count here.
  pointer_ = event.position;
  return true;
}

// Like a finger, a key changes once a frame.
void Input::takeKeys() {
  pressed_.reset();
  released_.reset();
  for (; !keyEvents_.empty(); keyEvents_.pop_front()) {
    const auto [key, isDown] = keyEvents_.front();
    const std::size_t i = index(key);
    // Leaving the loop, not skipping, keeps the order between keys.
    if (pressed_[i] || released_[i]) return;
    // A repeat, such as down for a key already down, is dropped.
    if (down_[i] == isDown) continue;
    down_[i] = isDown;
    (isDown ? pressed_ : released_).set(i);
  }
}

Input& input() { return service<Input>(); }

}  // namespace trevant
