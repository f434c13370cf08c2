#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/run/Enums.h"

namespace trevant {

class Animator;
class GuiHud;
class ReadControls;
namespace Language::Components {
class StringLanguageSettings;
}

/// The bonus stage's tutorial: lets only the swipe that it asks for through, and gives time back when it comes.
class GuiTutorialBonusStage final : public Component {
 public:
  eTutorialBonusState currentState = eTutorialBonusState::jump;
  Handle<Language::Components::StringLanguageSettings> textMod;
  /// While it is clear, every step shows all children again.
  bool initTutorial = false;

  void setState(eTutorialBonusState state);
  void disableGui();

  void awake() override;
  void start() override;
  void update() override;

 private:
  void show(const std::string& textId, std::string_view animation);
  void showChildren(bool shown);
  void finish();
  bool askedSwipeMade() const;

  Handle<Animator> animator;
  Handle<ReadControls> readControls;
  Handle<GuiHud> guiHud;
  bool changeStateScript = false;
};

}  // namespace trevant
