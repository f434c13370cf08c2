/*
 * Collects a clip's keyframes and events; each adding call returns the clip, so that calls can be
 * chained. Targets are kept as names and not looked up here. `share` makes the clip constant, so
 * everything has to be added before that.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace trevant {
namespace {

using Kind = AnimationClip::Channel::Kind;

/// Playback divides by a clip's length.
constexpr float shortestLength = 0.001F;

}  // namespace

// Zero and negative lengths become 0.001.
AnimationClip::AnimationClip(std::string name, float length, Wrap wrap)
    : name_(std::move(name)), length_(std::max(length, shortestLength)), wrap_(wrap) {}

AnimationClip& AnimationClip::position(std::string target, Curve3 keys) {
  channels_.push_back({.kind = Kind::position, .target = std::move(target), .vector = std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::rotation(std::string target, Curve3 eulerKeys) {
  channels_.push_back({.kind = Kind::rotation, .target = std::move(target), .vector = std::move(eulerKeys)});
  return *this;
}

AnimationClip& AnimationClip::scale(std::string target, Curve3 keys) {
  channels_.push_back({.kind = Kind::scale, .target = std::move(target), .vector = std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::active(std::string target, Curve keys) {
  channels_.push_back({.kind = Kind::active, .target = std::move(target), .number = std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::property(std::string target, std::function<void(Object&, float)> apply, Curve keys) {
  channels_.push_back(
      {.kind = Kind::property, .target = std::move(target), .number = std::move(keys), .apply = std::move(apply)});
  return *this;
}

AnimationClip& AnimationClip::event(float time, std::string message) {
  // In a clip of 2 seconds an event at 3 lands on 2 and is sent at the end instead of being
  // missed.
  const float within = std::clamp(time, 0.0F, length_);
  // Goes in after events of the same time, so forward playback sends those in the order they were
  // added.
  events_.insert(std::ranges::upper_bound(events_, within, {}, &Event::time), {within, std::move(message)});
  return *this;
}

}  // namespace trevant
