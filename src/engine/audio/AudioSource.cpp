/*
 * Passes requests on to the mixer, which keeps all playing state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace trevant {

void AudioSource::play() {
  // Ends the earlier run of the clip, so that it starts over instead of sounding twice; one-shots
  // go on.
  mixer().stop(*this, Mixer::Role::ownClip);
  if (clip && running()) mixer().play(*this, clip, Mixer::Role::ownClip);
}

void AudioSource::playOneShot(const AudioClipPtr& shot) {
  if (shot && running()) mixer().play(*this, shot, Mixer::Role::oneShot);
}

void AudioSource::stop() {
  mixer().stop(*this, Mixer::Role::ownClip);
  mixer().stop(*this, Mixer::Role::oneShot);
}

bool AudioSource::isPlaying() const { return mixer().isPlaying(*this); }

}  // namespace trevant
