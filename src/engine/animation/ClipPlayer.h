#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace trevant {

/// Plays clips by name, one at a time. A clip that has ended leaves its last pose and writes nothing more.
class ClipPlayer final : public Component {
 public:
  /// Plays the default clip whenever the player is enabled.
  bool playAutomatically = false;
  bool unscaledTime = false;

  /// The first clip added is the default one.
  ClipPlayer& addClip(ClipPtr clip);
  /// From the beginning; the empty name is the default clip. False when there is no such clip.
  bool play(std::string_view name = {});
  bool crossFade(std::string_view name, float seconds = 0.3F);
  void stop();
  /// That clip, or any.
  bool isPlaying(std::string_view name = {}) const;
  void setSpeed(std::string_view name, float speed);
  ClipPtr clip(std::string_view name) const;
};

}  // namespace trevant
