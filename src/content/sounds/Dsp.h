#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// The parts that every sound is made of. Times are seconds, frequencies hertz; each part gives one sample a call.
namespace trevant::sounds {

inline constexpr float sampleRate = 44100;
inline constexpr float turn = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

inline std::size_t samplesIn(float seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }
inline float fromDecibels(float level) { return std::pow(10.0F, level / 20); }
/// From 0 to 1 in `seconds`.
inline float rise(float time, float seconds) { return std::clamp(time / seconds, 0.0F, 1.0F); }
/// From 1 to a third in `seconds`, and on.
inline float decay(float time, float seconds) { return std::exp(-time / seconds); }
/// Rises, stays at 1 until `held`, and dies away.
inline float gate(float time, float attack, float held, float release) {
  return rise(time, attack) * decay(std::max(time - held, 0.0F), release);
}
/// From one frequency to another at an even musical pace, as `fraction` goes from 0 to 1.
inline float glide(float from, float to, float fraction) { return from * std::pow(to / from, fraction); }
/// A factor on a frequency.
inline float vibrato(float time, float speed, float depth) { return 1 + depth * std::sin(turn * speed * time); }

/// Samples `wave(time)`, with the very ends faded so that the sound neither begins nor stops with a click.
template <class Wave>
Samples render(float seconds, Wave wave) {
  Samples samples(samplesIn(seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / sampleRate;
    samples[i] = wave(time) * rise(time, 0.0008F) * rise(seconds - time, 0.02F);
  }
  return samples;
}

class Oscillator {
 public:
  /// `shift` is added to the phase, in radians: another oscillator there adds overtones.
  float sine(float frequency, float shift = 0) { return std::sin(turn * advance(frequency) + shift); }
  float saw(float frequency) { return ramp(advance(frequency), frequency); }
  float pulse(float frequency, float width = 0.5F) {
    const float phase = advance(frequency);
    return ramp(phase, frequency) - ramp(fraction(phase + width), frequency);
  }

 private:
  static float fraction(float value) { return value - std::floor(value); }
  /// The jump is rounded over two samples, or its overtones would fold back as false notes.
  static float ramp(float phase, float frequency) {
    const float step = frequency / sampleRate;
    const float after = std::max(1 - phase / step, 0.0F);
    const float before = std::max(1 - (1 - phase) / step, 0.0F);
    return 2 * phase - 1 + after * after - before * before;
  }
  float advance(float frequency) { return phase_ = fraction(phase_ + frequency / sampleRate); }

  float phase_ = 0;
};

/// White, and the same on every machine.
class Noise {
 public:
  float operator()() {
    state_ = state_ * 1664525U + 1013904223U;
    return static_cast<float>(state_ >> 8U) / (1U << 23U) - 1;
  }

 private:
  std::uint32_t state_ = 2026;
};

/// Two poles, with a cutoff that may sweep.
class Filter {
 public:
  explicit Filter(float resonance = 0.7F) : damping_(1 / resonance) {}

  float low(float input, float cutoff) { return step(input, cutoff).low; }
  float band(float input, float cutoff) { return step(input, cutoff).band * damping_; }
  float high(float input, float cutoff) {
    const Outputs outputs = step(input, cutoff);
    return input - outputs.low - outputs.band * damping_;
  }

 private:
  struct Outputs {
    float band;
    float low;
  };

  Outputs step(float input, float cutoff) {
    if (cutoff != cutoff_) gain_ = std::tan(turn / 2 * std::min(cutoff / sampleRate, 0.45F));
    cutoff_ = cutoff;
    const float band = (gain_ * (input + hair - state_.low) + state_.band) / (1 + gain_ * (gain_ + damping_));
    const float low = state_.low + gain_ * band;
    state_ = {2 * band - state_.band, 2 * low - state_.low};
    return {band, low};
  }

  /// Keeps silence away from the tiniest numbers, with which a processor is very slow.
  static constexpr float hair = 1e-9F;

  float damping_;
  float cutoff_ = 0;
  float gain_ = 0;
  Outputs state_{};
};

}  // namespace trevant::sounds
