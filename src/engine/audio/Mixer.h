#pragma once

#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace trevant {

class AudioSource;
class SoundDevice;

/// Keeps what every audio source is playing, and hands it to the output at the end of each frame.
class Mixer final : public System {
 public:
  enum class Role { ownClip, oneShot };
  /// Of the loopback output.
  static constexpr int loopbackRate = 44100;

  /// A device that cannot be opened is one warning, and the game is silent.
  explicit Mixer(AudioOutput output);
  ~Mixer() override;

  void play(const AudioSource& source, AudioClipPtr clip, Role role);
  void stop(const AudioSource& source, Role role);
  bool isPlaying(const AudioSource& source) const;
  /// What the loopback output has heard since the last call: left and right in turn, full scale being 1.
  std::vector<float> takeMix();

  void endFrame() override;

 private:
  struct Sound;
  /// False once the sound is over.
  bool advance(Sound& sound, float seconds);
  void listen(float seconds);

  std::unique_ptr<SoundDevice> device_;
  std::vector<Sound> sounds_;
  std::vector<float> mix_;
  double unheardFrames_ = 0;
};

Mixer& mixer();

}  // namespace trevant
