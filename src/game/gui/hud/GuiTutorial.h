#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "game/run/Enums.h"

namespace trevant {

namespace Language::Components {
class StringLanguageSettings;
}

/// The first run's tutorial: shows the gesture that the next stretch of street asks for.
class GuiTutorial final : public Component {
 public:
  /// The arrow.
  Handle<Object> _flecha;
  Handle<Language::Components::StringLanguageSettings> _tutorialText;
  ClipPtr _jump;
  ClipPtr _crouch;
  ClipPtr _turnleft;
  ClipPtr _turnright;
  ClipPtr _dobletap;
  eTutorialState State = eTutorialState::crouch;

  void NextState(eTutorialState state);

 private:
  void PlayAnimation();
  void show(const ClipPtr& clip, const std::string& textId);
  void finish();
};

}  // namespace trevant
