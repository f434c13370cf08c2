/*
 * Sends both cues through `InterfaceVoice::say`: a press is connected once in `awake`, a show
 * sounds at each enabling. With no configuration or no voice in the scene, nothing is played.
 */
#include "game/gui/widgets/InterfaceSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/progress/Configuration.h"

namespace trevant {

void InterfaceVoice::say(const AudioClipPtr& clip) {
  const auto configuration = Configuration::Instance();
  if (!configuration || !configuration->getSound()) return;
  if (const auto voice = findOfType<InterfaceVoice>()) voice->object().get<AudioSource>()->playOneShot(clip);
}

void InterfaceSound::awake() {
  if (cue != Cue::press) return;
  const auto button = object().get<Button>();
  if (!button) return;
  button->onClick.connect(*this, [this] {
    // Asked at each press, because the connection outlasts disabling.
    if (enabled()) InterfaceVoice::say(clip);
  });
}

void InterfaceSound::onEnable() {
  if (cue == Cue::show) InterfaceVoice::say(clip);
}

}  // namespace trevant
