#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace trevant {

/// The open sound output. One exists at a time, and it outlives every voice.
class SoundDevice {
 public:
  /// Each is none when the output cannot be opened.
  static std::unique_ptr<SoundDevice> openSpeakers();
  static std::unique_ptr<SoundDevice> openLoopback(int rate);

  struct Context;
  explicit SoundDevice(std::unique_ptr<Context> context);
  ~SoundDevice();

  bool isLoopback() const;
  /// Mixes the loopback output's next samples, left and right in turn.
  void render(std::span<float> samples);

 private:
  std::unique_ptr<Context> context_;
};

/// One clip sounding on the device. It is read from disk a few seconds ahead, so music takes next to no memory.
class Voice {
 public:
  Voice(AudioClipPtr clip, bool loop);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Call it every frame; false once the clip has been heard to its end.
  bool play(float gain, float pitch);

 private:
  void dropHeardPieces();
  void queueNextPiece();
  int state(int property) const;

  AudioClipPtr clip_;
  bool loop_;
  std::size_t nextFrame_ = 0;
  unsigned source_ = 0;
};

}  // namespace trevant
