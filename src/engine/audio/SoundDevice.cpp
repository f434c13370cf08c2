/*
 * Opens an OpenAL output, either the speakers or a loopback that renders into memory, and streams
 * clips to it. A voice keeps a queue of short buffers; each call of play drops the heard ones and
 * reads more from disk, so it has to be called again before the queue runs out. Voices work on the
 * current context and must be gone before their device is.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/io/Descriptor.h"

namespace trevant {
namespace {

// At 44100 frames a second this is about 0.37 seconds, and eight pieces are about 2.97.
constexpr std::size_t pieceFrames = 16384;
/// About three seconds: the music plays on through a frame that loads a scene.
constexpr int piecesAhead = 8;

/// While it lives, standard error leads nowhere. The system's sound libraries write many lines there about every
/// output that they try in vain.
class Hush {
 public:
  Hush() { ::dup2(Descriptor("/dev/null", O_WRONLY).number(), STDERR_FILENO); }
  // A copy would restore and close the same saved descriptor a second time.
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    ::dup2(former_, STDERR_FILENO);
    ::close(former_);
  }

 private:
  // Member initializers run before the constructor's body, so this saves the real standard error
  // before it is redirected.
  int former_ = ::dup(STDERR_FILENO);
};

}  // namespace

struct SoundDevice::Context {
  ALCdevice* device;
  ALCcontext* context;
  bool loopback;

  // Takes over the device, and closes it again if no context can be made.
  static std::unique_ptr<SoundDevice> open(ALCdevice* device, const ALCint* attributes, bool loopback) {
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
      alcCloseDevice(device);
      return nullptr;
    }
    // The calls in Voice name no context; they act on the current one.
    alcMakeContextCurrent(context);
    return std::make_unique<SoundDevice>(std::make_unique<Context>(Context{device, context, loopback}));
  }
};

std::unique_ptr<SoundDevice> SoundDevice::openSpeakers() {
  const Hush hush;
  return Context::open(alcOpenDevice(nullptr), nullptr, false);
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int rate) {
  // No limiter: a test has to hear it when the mix is too loud.
  const std::array<ALCint, 9> attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate,
                                         ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
  return Context::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data(), true);
}

SoundDevice::SoundDevice(std::unique_ptr<Context> context) : context_(std::move(context)) {}

SoundDevice::~SoundDevice() {
  // A context must not be current when it is destroyed, and the device can close only after its
  // contexts are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_->context);
  alcCloseDevice(context_->device);
}

bool SoundDevice::isLoopback() const { return context_->loopback; }

void SoundDevice::render(std::span<float> samples) {
  // OpenAL counts frames, not floats: 1470 stereo samples are 735 frames.
  if (!samples.empty()) alcRenderSamplesSOFT(context_->device, samples.data(), static_cast<int>(samples.size() / 2));
}

Voice::Voice(AudioClipPtr clip, bool loop) : clip_(std::move(clip)), loop_(loop) {
  alGenSources(1, &source_);
  // Left to the left and right to the right, as mixed, instead of through virtual speakers.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  // Stopping marks all queued buffers as processed, so the next call can take back every one of
  // them.
  alSourceStop(source_);
  dropHeardPieces();
  alDeleteSources(1, &source_);
}

bool Voice::play(float gain, float pitch) {
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
  const bool playing = state(AL_SOURCE_STATE) == AL_PLAYING;
  dropHeardPieces();
  for (int queued = state(AL_BUFFERS_QUEUED); queued < piecesAhead && nextFrame_ < clip_->frames(); ++queued) {
    queueNextPiece();
  }
  // Nothing queued after refilling means that the clip has been heard to its end.
  if (state(AL_BUFFERS_QUEUED) == 0) return false;
  // This is the first start, and also the restart of a source that ran dry: it stops by itself and
  // new buffers do not set it going.
  if (!playing) alSourcePlay(source_);
  return true;
}

void Voice::dropHeardPieces() {
  for (int heard = state(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

void Voice::queueNextPiece() {
  // The last piece is shorter: 40000 frames make pieces of 16384, 16384 and 7232.
  const std::size_t frames = std::min(pieceFrames, clip_->frames() - nextFrame_);
  std::vector<std::int16_t> samples(frames * clip_->channels());
  clip_->read(nextFrame_, samples);
  nextFrame_ += frames;
  // A piece stops at the clip's end, so a loop wraps exactly to frame 0 and play never runs out of
  // frames to queue.
  if (loop_) nextFrame_ %= clip_->frames();

  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples here, so the local vector may go while the buffer is still queued.
  alBufferData(buffer, clip_->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<int>(std::span(samples).size_bytes()), clip_->rate());
  alSourceQueueBuffers(source_, 1, &buffer);
  if (alGetError() != AL_NO_ERROR) alDeleteBuffers(1, &buffer);
}

int Voice::state(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace trevant
