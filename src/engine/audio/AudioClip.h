#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace trevant {

/// A packaged sound: a WAV file of 16-bit samples. The samples stay on disk until they are played.
class AudioClip {
 public:
  /// None when the file is missing or of another format.
  static std::shared_ptr<const AudioClip> open(std::string path, std::filesystem::path file);

  const std::string& path() const { return path_; }
  float seconds() const { return static_cast<float>(frames_) / static_cast<float>(rate_); }
  int rate() const { return rate_; }
  /// One or two.
  std::size_t channels() const { return channels_; }
  /// A frame is one sample for each channel.
  std::size_t frames() const { return frames_; }
  /// Fills `samples` from `firstFrame` on; with silence where the file gives nothing.
  void read(std::size_t firstFrame, std::span<std::int16_t> samples) const;

 private:
  std::string path_;
  std::filesystem::path file_;
  int rate_ = 1;
  std::size_t channels_ = 1;
  std::size_t frames_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The clip at a path such as "Music/ingame1"; none, with an error line, when it is missing.
AudioClipPtr loadAudioClip(std::string_view path);

}  // namespace trevant
