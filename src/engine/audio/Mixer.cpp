/*
 * Keeps a list of sounds and moves each one on at the end of the frame, whether or not there is a
 * device. play and stop only change the list; endFrame makes the voices, passes on volume and
 * pitch, and drops what is over. With a loopback device it then renders the frame's length into
 * mix_.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace trevant {
namespace {

// Keeps the position moving even at pitch 0 or below, so that a sound without a loop comes to its
// end.
constexpr float lowestPitch = 0.01F;
/// More copies of one clip on one source only get louder, so a newcomer beyond these is left out.
constexpr int mostCopies = 4;

}  // namespace

struct Mixer::Sound {
  Handle<const AudioSource> source;
  AudioClipPtr clip;
  Role role;
  bool loop;
  bool begun = false;
  /// Seconds into the clip.
  float position = 0;
  std::unique_ptr<Voice> voice;

  bool due() const { return loop || position < clip->seconds(); }
};

Mixer::Mixer(AudioOutput output) {
  if (output == AudioOutput::none) return;
  device_ = output == AudioOutput::device ? SoundDevice::openSpeakers() : SoundDevice::openLoopback(loopbackRate);
  if (!device_) logWarning("No sound device was found; the game will be silent");
}

// Defined here, where SoundDevice and Sound are complete. The sounds are declared after the
// device, so their voices go before it closes.
Mixer::~Mixer() = default;

void Mixer::play(const AudioSource& source, AudioClipPtr clip, Role role) {
  const auto isCopy = [&](const Sound& sound) { return sound.source.get() == &source && sound.clip == clip; };
  if (role == Role::oneShot && std::ranges::count_if(sounds_, isCopy) >= mostCopies) return;
  // loop is fixed at this moment, while volume and pitch are read from the source every frame.
  sounds_.push_back({source, std::move(clip), role, role == Role::ownClip && source.loop});
}

void Mixer::stop(const AudioSource& source, Role role) {
  for (Sound& sound : sounds_) {
    // Only cuts the tie to the source; the next endFrame removes the sound and its voice.
    if (sound.source.get() == &source && sound.role == role) sound.source = nullptr;
  }
}

bool Mixer::isPlaying(const AudioSource& source) const {
  return std::ranges::any_of(sounds_, [&](const Sound& sound) { return sound.source.get() == &source && sound.due(); });
}

std::vector<float> Mixer::takeMix() { return std::exchange(mix_, {}); }

void Mixer::endFrame() {
  const float seconds = gameTime().unscaledDelta();
  std::erase_if(sounds_, [&](Sound& sound) { return !advance(sound, seconds); });
  if (device_ && device_->isLoopback()) listen(seconds);
}

bool Mixer::advance(Sound& sound, float seconds) {
  if (!sound.source) return false;
  const float pitch = std::max(sound.source->pitch, lowestPitch);
  // The voice is made at the first frame end after play, and just once.
  if (!std::exchange(sound.begun, true) && device_) sound.voice = std::make_unique<Voice>(sound.clip, sound.loop);
  const bool sounding = sound.voice && sound.voice->play(clamp01(sound.source->volume), pitch);
  sound.position += seconds * pitch;
  // Whichever lasts longer counts: the voice's queued samples or the clock.
  return sounding || sound.due();
}

void Mixer::listen(float seconds) {
  unheardFrames_ += static_cast<double>(seconds) * loopbackRate;
  const auto frames = static_cast<std::size_t>(unheardFrames_);
  // The fraction is carried over: 0.001 seconds are 44.1 frames, so 44 are rendered and 0.1 waits
  // for the next call.
  unheardFrames_ -= static_cast<double>(frames);
  mix_.resize(mix_.size() + 2 * frames);
  device_->render(std::span(mix_).last(2 * frames));
}

Mixer& mixer() { return service<Mixer>(); }

}  // namespace trevant
