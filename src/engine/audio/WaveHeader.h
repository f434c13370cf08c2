/*
 * Describes the fixed block at the start of a 16-bit WAV file as a struct whose member order and
 * sizes are the file's own layout. Fields must not be reordered or widened, since the 44 bytes are
 * meant to be copied as they stand.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace trevant {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

/// The head of a plain WAV file of 16-bit samples, which follow it at once.
struct WaveHeader {
  using Tag = std::array<char, 4>;
  static constexpr std::uint16_t sampleBytes = 2;

  WaveHeader() = default;
  // The size after the first two fields covers the rest of the header and the samples: 1000 bytes
  // of samples give 1000 + 44 - 4 - 4 = 1036.
  WaveHeader(std::uint16_t channelCount, std::uint32_t framesPerSecond, std::uint32_t bytes)
      : riffBytes(bytes + sizeof(WaveHeader) - sizeof(riff) - sizeof(riffBytes)),
        channels(channelCount),
        rate(framesPerSecond),
        bytesPerSecond(framesPerSecond * channelCount * sampleBytes),
        frameBytes(channelCount * sampleBytes),
        dataBytes(bytes) {}
  friend bool operator==(const WaveHeader&, const WaveHeader&) = default;

  Tag riff{'R', 'I', 'F', 'F'};
  std::uint32_t riffBytes = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t frameBytes = 0;
  std::uint16_t sampleBits = 16;
  Tag data{'d', 'a', 't', 'a'};
  std::uint32_t dataBytes = 0;
};

}  // namespace trevant
