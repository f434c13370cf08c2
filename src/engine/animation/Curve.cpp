/*
 * Finds the value of a keyframe track at a given time. The ends are held; between two keys the
 * earlier key's ease shapes the way, and a spline also takes slopes from the neighbouring keys.
 * Keys must be sorted by time, since the search is binary.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace trevant {
namespace {

float eased(Ease ease, float t) {
  constexpr float swing = 1.7F;
  const float left = 1 - t;
  switch (ease) {
    case Ease::step: return 0;
    case Ease::in: return t * t;
    case Ease::out: return 1 - left * left;
    case Ease::inOut: return t * t * (3 - 2 * t);
    // Passes 1 and comes back: at t = 0.5 it gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875.
    case Ease::overshoot: return 1 - left * left * ((swing + 1) * left - swing);
    default: return t;
  }
}

/// The slope at a key between two others: flat at a peak, and never so steep that the curve would pass a key.
float flowingSlope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Vec3 flowingSlope(Vec3 before, Vec3 after) {
  return {flowingSlope(before.x, after.x), flowingSlope(before.y, after.y), flowingSlope(before.z, after.z)};
}

template <class T>
T slopeAfter(const std::vector<Keyframe<T>>& keys, std::size_t index) {
  const float span = keys[index + 1].time - keys[index].time;
  // Two keys at one time count as flat instead of dividing by zero.
  return span > 0 ? (keys[index + 1].value - keys[index].value) / span : T(0);
}

template <class T>
T slopeAt(const std::vector<Keyframe<T>>& keys, std::size_t index) {
  const std::size_t last = keys.size() - 1;
  // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5; slopes of -1 and 3 give 0.
  if (index > 0 && index < last) return flowingSlope(slopeAfter(keys, index - 1), slopeAfter(keys, index));
  if (keys.front().value != keys.back().value) return T(0);
  // Equal end values close the loop, so both ends share one slope, made from the last and the
  // first span.
  return flowingSlope(slopeAfter(keys, last - 1), slopeAfter(keys, 0));
}

}  // namespace

template <class T>
T Track<T>::at(float time) const {
  if (keys_.empty()) return T(0);
  // Written as a negation so that a time that is not a number also gets the first value.
  if (!(time >= keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The checks above leave a time strictly inside the track, so next has a key before it and the
  // span is above zero.
  const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Keyframe<T>::time) - keys_.begin();
  const Keyframe<T>& from = keys_[next - 1];
  const T change = keys_[next].value - from.value;
  const float span = keys_[next].time - from.time;
  const float t = (time - from.time) / span;
  if (from.ease != Ease::spline) return from.value + change * eased(from.ease, t);
  // inOut alone would rest at both keys. This term is zero at the keys themselves but gives the
  // curve their slopes there.
  const T drift = slopeAt(keys_, next - 1) * (1 - t) - slopeAt(keys_, next) * t;
  return from.value + change * eased(Ease::inOut, t) + drift * (span * t * (1 - t));
}

template class Track<float>;
template class Track<Vec3>;

}  // namespace trevant
