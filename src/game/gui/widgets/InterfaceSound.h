#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace trevant {

/// The one source of the screens' sounds. It lives beside the sound manager, so a button that closes its own screen
/// is still heard to the end.
class InterfaceVoice final : public Component {
 public:
  /// Nothing sounds while the player has switched the sounds off.
  static void say(const AudioClipPtr& clip);
};

/// A short sound of a screen: when the button on its object is pressed, or when its object is shown. A press is
/// heard only while the component is enabled, so a button that does nothing can keep still.
class InterfaceSound final : public Component {
 public:
  enum class Cue { press, show };

  AudioClipPtr clip;
  Cue cue = Cue::press;

  void awake() override;
  void onEnable() override;
};

}  // namespace trevant
