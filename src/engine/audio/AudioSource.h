#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace trevant {

/// Plays its own clip and any number of one-shots, in real time. Changes are heard from the end of the frame.
class AudioSource final : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;

  void play();
  /// Over whatever is playing; no clip plays nothing.
  void playOneShot(const AudioClipPtr& shot);
  /// The one-shots too.
  void stop();
  /// Follows the frames' real time, so that it answers alike with and without a sound device.
  bool isPlaying() const;

  void onDisable() override { stop(); }
};

}  // namespace trevant
