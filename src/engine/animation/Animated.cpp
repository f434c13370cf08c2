/*
 * Plays clips on objects: it counts the time played, blends the old clip into the new one and
 * sends the events passed on the way. `animate` calls `advance` on the running players, `runClips`
 * moves one on, poses it and then sends its events, and `endFrame` poses those still waiting. A
 * handler may start or stop a clip, which shows in a changed take number.
 */
#include "engine/animation/Animated.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Slots.h"

namespace trevant {

Poser::Sample Animated::Playhead::sample() const {
  if (!clip) return {};
  const double length = clip->length();
  // `played` counts up even when the clip runs backwards: after 4.5 seconds a loop of 2 is at 0.5,
  // or at 1.5 with a negative speed.
  const double time = clip->loops() ? std::fmod(played, length) : std::min(played, length);
  return {clip, static_cast<float>(speed < 0 ? length - time : time)};
}

void Animated::onEnable() {
  if (std::exchange(listed_, true)) return;
  service<Animations>().listed_.emplace_back(this);
}

void Animated::begin(ClipPtr clip, float speed, float fadeSeconds) {
  // The old clip runs on beneath the fade only if it has not ended and is not itself fading in;
  // otherwise the fade starts from the held pose.
  const bool keepsMoving = fadeSeconds > 0 && !fading() && !playhead_.ended();
  outgoing_ = keepsMoving ? playhead_ : Playhead{};
  poser_.hold();
  playhead_ = {std::move(clip), speed};
  fadeSeconds_ = fadeSeconds;
  faded_ = 0;
  ++take_;
  fresh_ = true;
  poseDue_ = true;
}

void Animated::exchange(ClipPtr clip, float speed) {
  // Halfway through a clip of 2 seconds becomes 1.5 seconds into one of 3.
  const double played = clip ? playhead_.fraction() * clip->length() : playhead_.played;
  playhead_ = {std::move(clip), speed, played};
  poseDue_ = true;
}

void Animated::halt() {
  playhead_ = {};
  outgoing_ = {};
  fadeSeconds_ = 0;
  ++take_;
  // With a pose still due, `pose` would find no clip and release the poser.
  poseDue_ = false;
}

void Animated::runClips(float seconds) {
  const double before = playhead_.played;
  // Asked before the time moves on, so that the turn that reaches the end still poses and sends
  // the last events.
  const bool moving = fresh_ || !playhead_.ended();
  poseDue_ = poseDue_ || moving || fading();
  playhead_.played += seconds * std::abs(playhead_.speed);
  outgoing_.played += seconds * std::abs(outgoing_.speed);
  faded_ += seconds;

  const unsigned take = take_;
  // An event at the very start counts as passed in the first turn.
  const double from = std::exchange(fresh_, false) ? -1 : before;
  if (poseDue_) pose();
  if (moving && take == take_ && playhead_.clip) sendEvents(from);
}

void Animated::pose() {
  poseDue_ = false;
  if (!playhead_.clip) return poser_.release();
  poser_.write(object(), outgoing_.sample(), playhead_.sample(),
               fading() ? glm::smoothstep(0.0F, fadeSeconds_, faded_) : 1);
}

void Animated::sendEvents(double from) {
  // The copy keeps the clip and its events alive when a handler starts another.
  const Playhead passing = playhead_;
  const auto& events = passing.clip->events();
  const double length = passing.clip->length();
  const bool backwards = passing.speed < 0;
  const unsigned take = take_;
  // Sends what lies after `from` and up to `played`. Going from 1.8 to 2.7 in a loop of 2, an
  // event at 0.5 is skipped in lap 0 and sent in lap 1, at 2.5.
  for (double lap = std::floor(std::max(from, 0.0) / length); lap * length <= passing.played; ++lap) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      const AnimationClip::Event& event = events[backwards ? events.size() - 1 - i : i];
      const double time = lap * length + (backwards ? length - event.time : event.time);
      if (time <= from || time > passing.played) continue;
      object().sendMessage(event.message);
      if (take != take_ || !running()) return;
    }
    if (!passing.clip->loops()) return;
  }
}

template <class Turn>
void Animations::eachRunning(Turn turn) {
  // By index, because a turn may enable another; that one is posed at the end of the frame.
  for (std::size_t i = 0, count = listed_.size(); i < count; ++i) {
    Animated* animated = listed_[i].get();
    if (animated == nullptr || !animated->running()) continue;
    try {
      turn(*animated);
    } catch (const std::exception& failure) {
      logError("The animation of \"{}\" failed: {}", animated->object().name(), failure.what());
    }
  }
}

void Animations::animate() {
  const float scaled = gameTime().delta();
  const float unscaled = gameTime().unscaledDelta();
  eachRunning([=](Animated& animated) { animated.advance(animated.unscaledTime ? unscaled : scaled); });
}

void Animations::endFrame() {
  eachRunning([](Animated& animated) {
    if (animated.poseDue_) animated.pose();
  });
  // The list shrinks only here, outside the turns that walk it by index. A player that stopped
  // loses its mark, so `onEnable` can list it again.
  std::erase_if(listed_, [](const Handle<Animated>& animated) {
    if (animated) animated->listed_ = animated->running();
    return !animated || !animated->listed_;
  });
}

}  // namespace trevant
