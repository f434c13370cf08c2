#pragma once

#include <string_view>

#include "engine/animation/Animated.h"

namespace trevant {

/// Plays clips by name, one at a time. A clip that has ended leaves its last pose and writes nothing more.
/// Disabling the player stops it.
class ClipPlayer final : public Animated {
 public:
  /// Plays the default clip whenever the player is enabled.
  bool playAutomatically = false;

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

  void onEnable() override;
  void onDisable() override { stop(); }

 private:
  struct Entry {
    ClipPtr clip;
    float speed = 1;
  };

  void advance(float seconds) override { runClips(seconds); }
  std::optional<std::size_t> indexOf(std::string_view name) const;

  std::vector<Entry> entries_;
};

}  // namespace trevant
