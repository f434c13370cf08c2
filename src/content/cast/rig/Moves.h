#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/cast/rig/Rig.h"
#include "content/cast/rig/Stance.h"
#include "engine/animation/AnimationClip.h"

namespace trevant::cast {

/// Writes a figure's clip as a row of stances:
///
///     Moves(rig, standing).then(0.1F, crouched).then(0.2F, leaping).sound("PlayCharacterPaso").once("hop");
class Moves {
 public:
  Moves(const Rig& rig, const Stance& first);

  /// Reaches `stance` in `seconds`.
  Moves& then(float seconds, const Stance& stance);
  /// Goes to `a` and then to `b`, `times` over, in `seconds` each.
  Moves& alternate(int times, float seconds, const Stance& a, const Stance& b);
  /// Sends a message on reaching the last stance so far.
  Moves& sound(std::string message);
  /// Carries the figure along a path, whatever the stances say.
  Moves& along(Curve3 path);

  AnimationClip once(std::string name) const;
  /// Returns to the first stance in `seconds`.
  AnimationClip loop(std::string name, float seconds);

 private:
  struct Key {
    float time;
    Stance stance;
  };

  AnimationClip bake(std::string name, AnimationClip::Wrap wrap) const;
  Curve3 track(const std::function<Vec3(const Stance&)>& value) const;
  void addTurn(AnimationClip& clip, Bone bone, const std::function<Vec3(const Stance&)>& angles) const;
  void addLimbs(AnimationClip& clip) const;
  void addFace(AnimationClip& clip) const;

  Rig rig_;
  std::vector<Key> keys_;
  std::vector<AnimationClip::Event> sounds_;
  Curve3 path_;
};

}  // namespace trevant::cast
