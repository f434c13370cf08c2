/*
 * Mixes sounds into a stereo recording, puts them in a room, brings them to a chosen peak and
 * writes them as 16-bit samples. `add` lays a sound on two dry channels and on a third track that
 * feeds the room; all three have the same length, so one index serves them all. `master` replaces
 * the dry channels with the finished mix, so it has to run once, after the last `add` and before
 * `save`.
 */
#include "content/sounds/Tape.h"

#include <fstream>

#include "engine/audio/WaveHeader.h"

namespace trevant::sounds {
namespace {

/// Longer than the room rings.
constexpr float roomMemory = 3;
constexpr float fadeOutSeconds = 0.06F;
constexpr float lowestFrequency = 30;

/// Four echoes that feed each other and grow duller each time round.
class Room {
 public:
  std::array<float, 2> answer(float input) {
    input = rumble_.high(input, 250);
    for (Delay& wall : scatterers_) input = scatter(wall, input);
    std::array<float, 4> heard{};
    float sum = 0;
    // All four are read before any is pushed, since each one's feedback needs the sum.
    for (std::size_t i = 0; i < heard.size(); ++i) sum += heard[i] = echoes_[i].oldest();
    for (std::size_t i = 0; i < heard.size(); ++i) {
      // Taking half the sum from each spreads an echo over all four without changing its energy:
      // 1, 0, 0, 0 becomes 0.5, -0.5, -0.5, -0.5. Only `feedback`, below 1, and the dulling make
      // the room die away.
      dulled_[i] += brightness * (heard[i] - sum / 2 - dulled_[i]);
      echoes_[i].push(input + feedback * dulled_[i]);
    }
    return {(heard[0] - heard[2]) * 0.6F, (heard[1] - heard[3]) * 0.6F};
  }

 private:
  static constexpr float feedback = 0.8F;
  static constexpr float brightness = 0.55F;
  static constexpr float scattering = 0.6F;

  struct Delay {
    explicit Delay(std::size_t length) : line(length) {}
    float oldest() const { return line[place]; }
    void push(float sample) {
      line[place] = sample;
      if (++place == line.size()) place = 0;
    }
    Samples line;
    std::size_t place = 0;
  };

  // An all-pass: it smears a click in time but keeps the balance of frequencies. A click of 1
  // comes out as -0.6 at once, then as 0.64, 0.384 and so on, one length of the wall apart.
  static float scatter(Delay& wall, float input) {
    const float output = wall.oldest() - scattering * input;
    wall.push(input + scattering * output);
    return output;
  }

  Filter rumble_;
  std::array<Delay, 3> scatterers_{Delay(149), Delay(401), Delay(619)};
  // The lengths are primes, so that the repeats seldom coincide.
  std::array<Delay, 4> echoes_{Delay(1423), Delay(1777), Delay(2111), Delay(2557)};
  std::array<float, 4> dulled_{};
};

}  // namespace

Tape::Tape(float seconds, Kind kind) : kind_(kind), toRoom_(samplesIn(seconds)) { channels_.fill(toRoom_); }

Tape& Tape::add(const Samples& sound, float at, const Fader& fader) {
  // The squares of the two gains add up to the same at every pan, so a sound keeps its power as it
  // moves; 0 gives 1 and 1, and -1 gives 1.41 and 0.
  const std::array gains{fader.gain * std::sqrt(1 - fader.pan), fader.gain * std::sqrt(1 + fader.pan)};
  std::size_t place = samplesIn(at);
  for (const float sample : sound) {
    if (place >= toRoom_.size() && kind_ == Kind::once) break;
    place %= toRoom_.size();
    channels_[0][place] += sample * gains[0];
    channels_[1][place] += sample * gains[1];
    toRoom_[place++] += sample * fader.gain * fader.reverb;
  }
  return *this;
}

void Tape::addRoom() {
  Room room;
  std::array<Filter, 2> floors;
  const auto heardAt = [&](std::size_t place) {
    std::array heard = room.answer(toRoom_[place]);
    for (const std::size_t side : {0, 1}) {
      heard[side] = floors[side].high(heard[side] + channels_[side][place], lowestFrequency);
    }
    return heard;
  };
  const std::size_t length = toRoom_.size();
  if (kind_ == Kind::loop) {
    // Plays the end of the loop through the room and the filters and drops the result, so that the
    // first sample already hears what still rings.
    for (std::size_t place = length - samplesIn(roomMemory); place < length; ++place) heardAt(place);
  }
  for (std::size_t place = 0; place < length; ++place) {
    const float left = static_cast<float>(length - 1 - place) / sampleRate;
    const float fade = kind_ == Kind::once ? rise(left, fadeOutSeconds) : 1;
    const std::array heard = heardAt(place);
    for (const std::size_t side : {0, 1}) channels_[side][place] = heard[side] * fade;
  }
}

void Tape::scaleTo(float peak) {
  float loudest = 0;
  for (const Samples& channel : channels_) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  for (Samples& channel : channels_) {
    for (float& sample : channel) sample *= peak / loudest;
  }
}

Tape& Tape::master(float peak, float drive) {
  addRoom();
  if (drive > 0) {
    // With a drive of 1.1 the peak becomes 0.80 and a sample half as high 0.50, so the quieter one
    // ends at 63% of the peak.
    scaleTo(drive);
    for (Samples& channel : channels_) std::ranges::transform(channel, channel.begin(), tanhf);
  }
  scaleTo(peak);
  return *this;
}

bool Tape::save(const std::filesystem::path& file) const {
  std::vector<std::int16_t> samples;
  for (std::size_t place = 0; place < toRoom_.size(); ++place) {
    for (const Samples& channel : channels_) {
      samples.push_back(static_cast<std::int16_t>(std::lround(channel[place] * INT16_MAX)));
    }
  }
  const WaveHeader header(2, static_cast<std::uint32_t>(sampleRate), samples.size() * WaveHeader::sampleBytes);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream output(file, std::ios::binary);
  output.write(reinterpret_cast<const char*>(&header), sizeof(header));
  output.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
  // An error in making the folder needs no check of its own, as the file then fails to open and
  // this returns false.
  return output.flush().good();
}

}  // namespace trevant::sounds
