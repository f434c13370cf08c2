#pragma once

#include <array>
#include <filesystem>

#include "content/sounds/Dsp.h"

namespace trevant::sounds {

/// How a sound goes onto the tape.
struct Fader {
  float gain = 1;
  /// From -1, left, to 1.
  float pan = 0;
  /// The share that also goes to the room.
  float reverb = 0.15F;
};

/// A stereo recording in a small room.
class Tape {
 public:
  /// On a loop, whatever rings past the end, the room too, sounds on at the beginning, so that there is no seam.
  enum class Kind { once, loop };

  explicit Tape(float seconds, Kind kind = Kind::once);

  Tape& add(const Samples& sound, float at = 0, const Fader& fader = {});
  /// Mixes the room in and brings the loudest sample to `peak`. A `drive` above 0 rounds the peaks off first, which
  /// makes all the rest louder.
  Tape& master(float peak, float drive = 0);
  /// As a WAV file.
  bool save(const std::filesystem::path& file) const;

 private:
  void addRoom();
  void scaleTo(float peak);

  Kind kind_;
  std::array<Samples, 2> channels_;
  Samples toRoom_;
};

}  // namespace trevant::sounds
