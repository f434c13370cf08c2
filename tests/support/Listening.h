#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/Mixer.h"

/// Measures of a loopback mix, whose samples are left and right in turn.
namespace trevant::listening {

inline constexpr std::size_t samplesPerSecond = 2 * Mixer::loopbackRate;

inline float peak(std::span<const float> mix) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

/// The root of the mean square.
inline float level(std::span<const float> mix) {
  double sum = 0;
  for (const float sample : mix) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

/// The level of the quietest stretch of that length.
inline float quietest(std::span<const float> mix, float seconds) {
  const auto length = static_cast<std::size_t>(seconds * samplesPerSecond);
  float lowest = 1;
  for (; mix.size() >= length; mix = mix.subspan(length / 2)) lowest = std::min(lowest, level(mix.first(length)));
  return lowest;
}

/// The largest jump from one sample of a channel to its next.
inline float steepest(std::span<const float> mix) {
  float largest = 0;
  for (std::size_t i = 2; i < mix.size(); ++i) largest = std::max(largest, std::abs(mix[i] - mix[i - 2]));
  return largest;
}

/// Of a pure tone, in hertz.
inline float frequency(std::span<const float> mix) {
  int rises = 0;
  for (std::size_t i = 2; i < mix.size(); i += 2) rises += mix[i - 2] < 0 && mix[i] >= 0 ? 1 : 0;
  return static_cast<float>(rises) * samplesPerSecond / static_cast<float>(mix.size());
}

}  // namespace trevant::listening
