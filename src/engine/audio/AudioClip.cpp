/*
 * Opens sound files by their header alone and reads samples from disk when asked. Each read opens
 * the file again, so a clip holds no open descriptor in between.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/WaveHeader.h"
#include "engine/core/BuiltOnce.h"
#include "engine/core/Log.h"
#include "engine/io/Descriptor.h"
#include "engine/io/Files.h"

namespace trevant {

AudioClipPtr AudioClip::open(std::string path, std::filesystem::path file) {
  const Descriptor source(file, O_RDONLY);
  WaveHeader header;
  const bool isWhole = ::read(source.number(), &header, sizeof(header)) == sizeof(header);
  // Rebuilding a header from its own three values and comparing shows whether all the other fields
  // are as expected.
  const bool isPlain = header == WaveHeader(header.channels, header.rate, header.dataBytes);
  const bool isPlayable = (header.channels == 1 || header.channels == 2) && header.rate > 0;
  // At least one whole frame is required; a looping voice divides by the frame count.
  if (!isWhole || !isPlain || !isPlayable || header.dataBytes < header.frameBytes) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path_ = std::move(path);
  clip->file_ = std::move(file);
  clip->rate_ = static_cast<int>(header.rate);
  clip->channels_ = header.channels;
  clip->frames_ = header.dataBytes / header.frameBytes;
  return clip;
}

void AudioClip::read(std::size_t firstFrame, std::span<std::int16_t> samples) const {
  const Descriptor source(file_, O_RDONLY);
  const auto offset = static_cast<off_t>(sizeof(WaveHeader) + firstFrame * channels_ * WaveHeader::sampleBytes);
  // A failed read gives -1, which becomes 0 bytes and so turns into silence below.
  const ssize_t bytes = std::max<ssize_t>(::pread(source.number(), samples.data(), samples.size_bytes(), offset), 0);
  // The division drops half a sample: after 5 bytes, 2 samples stand and the third is silenced.
  std::ranges::fill(samples.subspan(static_cast<std::size_t>(bytes) / WaveHeader::sampleBytes), 0);
}

AudioClipPtr loadAudioClip(std::string_view path) {
  const AudioClipPtr& clip = builtOnce(path, [path] {
    return AudioClip::open(std::string(path), assets().root() / fmt::format("sounds/{}.wav", path));
  });
  if (!clip) logError("The sound {} is missing", path);
  return clip;
}

}  // namespace trevant
