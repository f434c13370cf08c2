/*
 * Shows one tutorial step at a time: NextState stores the step, and PlayAnimation turns it into a
 * clip and a text. The last step saves that the tutorial is done, removes the screen and sets the
 * game state to play, which GuiHud::update waits for before it shows the pause button again.
 */
#include "game/gui/hud/GuiTutorial.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"
#include "platform/Analytics.h"

namespace trevant {

void GuiTutorial::NextState(eTutorialState state) {
  State = state;
  PlayAnimation();
}

void GuiTutorial::PlayAnimation() {
  switch (State) {
    case eTutorialState::crouch: show(_crouch, "tutorialdown_text"); break;
    case eTutorialState::jump: show(_jump, "tutorialup_text"); break;
    case eTutorialState::turnleft: show(_turnleft, "tutorialleft_text"); break;
    case eTutorialState::turnright: show(_turnright, "tutorialright_text"); break;
    case eTutorialState::dobletap:
      show(_dobletap, "tutorialtap");
      // No step here turns the arrow on again, so the steps that need it have to come before this
      // one.
      _flecha->setActive(false);
      break;
    case eTutorialState::ready:
      show(_dobletap, "tutorialfinish_text");
      _flecha->setActive(false);
      // Logged on each entry into this step, so it should be entered once.
      analytics().logEvent("tutorial_complete");
      break;
    case eTutorialState::finish: finish(); break;
  }
}

void GuiTutorial::show(const ClipPtr& clip, const std::string& textId) {
  object().get<ClipPlayer>()->play(clip->name());
  _tutorialText->SetIdString(textId);
}

void GuiTutorial::finish() {
  Configuration::Instance()->setTutorialFinished();
  destroy(object());
  Game::Instance()->GameState = eGameState::play;
}

}  // namespace trevant
