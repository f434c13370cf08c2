/*
 * Keeps a list of clips and starts the one asked for by name through the base class, which runs
 * and fades it. Every lookup goes through indexOf, where the empty name means the first entry.
 */
#include "engine/animation/ClipPlayer.h"

namespace trevant {

ClipPlayer& ClipPlayer::addClip(ClipPtr clip) {
  entries_.push_back({std::move(clip)});
  return *this;
}

bool ClipPlayer::play(std::string_view name) { return crossFade(name, 0); }

bool ClipPlayer::crossFade(std::string_view name, float seconds) {
  const auto index = indexOf(name);
  if (index) begin(entries_[*index].clip, entries_[*index].speed, seconds);
  return index.has_value();
}

void ClipPlayer::stop() { halt(); }

bool ClipPlayer::isPlaying(std::string_view name) const {
  return !playhead_.ended() && (name.empty() || playhead_.clip->name() == name);
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
  const auto index = indexOf(name);
  if (!index) return;
  entries_[*index].speed = speed;
  // The running playhead has its own copy of the speed, so it is changed too; otherwise the new
  // speed would wait for the next start.
  if (playhead_.clip == entries_[*index].clip) playhead_.speed = speed;
}

ClipPtr ClipPlayer::clip(std::string_view name) const {
  const auto index = indexOf(name);
  return index ? entries_[*index].clip : nullptr;
}

void ClipPlayer::onEnable() {
  Animated::onEnable();
  if (playAutomatically && !isPlaying()) play();
}

std::optional<std::size_t> ClipPlayer::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Of two clips with one name, the one added first is found.
    if (name.empty() || entries_[i].clip->name() == name) return i;
  }
  return std::nullopt;
}

}  // namespace trevant
