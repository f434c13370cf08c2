#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace trevant {

/// A packaged sound.
class AudioClip {
 public:
  const std::string& path() const;
  float seconds() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The clip at a path such as "Music/ingame1"; none, with an error line, when it is missing.
AudioClipPtr loadAudioClip(std::string_view path);

}  // namespace trevant
