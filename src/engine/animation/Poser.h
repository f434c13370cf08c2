#pragma once

#include <deque>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace trevant {

/// Writes clips, and blends of them, to an object tree. It looks each target up once, and takes what the target
/// holds at that moment as its rest pose.
class Poser {
 public:
  /// A moment of a clip; without a clip, the pose that `hold` kept.
  struct Sample {
    ClipPtr clip;
    float time = 0;
  };

  /// Keeps the tree's present pose to blend from.
  void hold();
  /// Writes `to`, or `weight` of the way from `from` to it. What was animated before but is not by `to` goes to rest.
  void write(Object& root, const Sample& from, const Sample& to, float weight);
  /// Leaves everything where it stands.
  void release();

 private:
  /// One animated value of one object, as four numbers.
  struct Slot {
    Handle<Object> object;
    AnimationClip::Channel::Kind kind;
    Vec4 rest;
    Vec4 held;
    Vec4 from;
    Vec4 to;
    bool inClip = false;
    bool driven = false;
  };
  struct Binding {
    ClipPtr clip;
    /// For each channel.
    std::vector<std::size_t> slots;
  };

  const Binding& bind(Object& root, const ClipPtr& clip);
  std::size_t slotFor(Handle<Object> object, AnimationClip::Channel::Kind kind);
  void sample(const Binding& binding, float time, Vec4 Slot::*into);

  std::vector<Slot> slots_;
  std::deque<Binding> bindings_;
};

}  // namespace trevant
