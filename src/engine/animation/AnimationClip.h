#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"

namespace trevant {

/// Keyframes for an object tree. A target is the name of a descendant at any depth or a path "A/B"; the empty
/// target is the animated object itself. Positions, angles and scales are local.
class AnimationClip {
 public:
  enum class Wrap { once, loop };

  struct Channel {
    enum class Kind { position, rotation, scale, active, property };
    Kind kind;
    std::string target;
    /// For the first three kinds; the others have `number`.
    Curve3 vector;
    Curve number;
    std::function<void(Object&, float)> apply;
  };
  struct Event {
    float time;
    std::string message;
  };

  AnimationClip(std::string name, float length, Wrap wrap = Wrap::once);

  AnimationClip& position(std::string target, Curve3 keys);
  AnimationClip& rotation(std::string target, Curve3 eulerKeys);
  AnimationClip& scale(std::string target, Curve3 keys);
  /// Active while the curve is above one half.
  AnimationClip& active(std::string target, Curve keys);
  /// Any other number: an alpha, a field of view, an anchored position.
  AnimationClip& property(std::string target, std::function<void(Object&, float)> apply, Curve keys);
  /// Sends the named message to the animated object when playback passes `time`.
  AnimationClip& event(float time, std::string message);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loops() const { return wrap_ == Wrap::loop; }
  const std::vector<Channel>& channels() const { return channels_; }
  /// In order of time.
  const std::vector<Event>& events() const { return events_; }

 private:
  std::string name_;
  float length_;
  Wrap wrap_;
  std::vector<Channel> channels_;
  std::vector<Event> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr share(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace trevant
