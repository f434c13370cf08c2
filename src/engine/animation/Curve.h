#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace trevant {

/// How a value travels from a key to the next. `spline` flows through keys without passing them, and rests at the
/// ends unless both have one value, as in a loop; `overshoot` passes and settles back.
enum class Ease { spline, linear, step, in, out, inOut, overshoot };

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::spline;
};

/// A value over time; it holds its first and last value outside its keys.
template <class T>
class Track {
 public:
  Track() = default;
  Track(std::initializer_list<Keyframe<T>> keys) : keys_(keys) {}
  explicit Track(std::vector<Keyframe<T>> keys) : keys_(std::move(keys)) {}

  T at(float time) const;
  const std::vector<Keyframe<T>>& keys() const { return keys_; }

 private:
  std::vector<Keyframe<T>> keys_;
};

extern template class Track<float>;
extern template class Track<Vec3>;

using Curve = Track<float>;
using Curve3 = Track<Vec3>;

}  // namespace trevant
