#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"

namespace trevant {

/// Keyframes for an object tree. A target is the name of a descendant at any depth or a path "A/B"; the empty
/// target is the animated object itself. Positions, angles and scales are local.
class AnimationClip {
 public:
  enum class Wrap { once, loop };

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

  const std::string& name() const;
  float length() const;
  bool loops() const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr share(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace trevant
