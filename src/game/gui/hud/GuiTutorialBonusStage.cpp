/*
 * Filters the player's swipes during the bonus stage's tutorial. setState chooses the step with
 * its text and animation, and update compares the swipe flags with that step, clearing them until
 * the right one comes. start needs the HUD to exist, because it takes ReadControls from the HUD's
 * object; GuiStartBonusStage therefore creates the HUD first.
 */
#include "game/gui/hud/GuiTutorialBonusStage.h"

#include "engine/animation/Animator.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/gui/hud/GuiHud.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/character/ReadControls.h"

namespace trevant {
namespace {

constexpr float farewellSeconds = 2;

}  // namespace

void GuiTutorialBonusStage::awake() { animator = object().get<Animator>(); }

void GuiTutorialBonusStage::start() {
  guiHud = findOn<GuiHud>("GuiHud(Clone)");
  readControls = guiHud->object().get<ReadControls>();
  readControls->setEnabled(false);
  // GuiHud shows its pause button again as soon as it finds the state play, so the button stays
  // hidden only while the state is tutorial. The state also keeps the back key from pausing.
  Game::Instance()->GameState = eGameState::tutorial;
  guiHud->activeTutorial();
}

void GuiTutorialBonusStage::update() {
  const bool asking = !animator->isCurrent("idle");
  // Touches the controls only when the animator enters or leaves "idle". The flag starts false,
  // which agrees with the controls that start switched off.
  if (asking != std::exchange(changeStateScript, asking) && readControls) readControls->setEnabled(asking);
  if (askedSwipeMade()) {
    gameTime().scale = Common::cTimeScale;
    animator->setBool("finishMove", true);
  } else {
    // Wrong swipes are wiped in the same update. The right one skips this and stays in the flags
    // for the character to act on.
    cControls::Reset();
  }
}

bool GuiTutorialBonusStage::askedSwipeMade() const {
  const cControls& swipes = cControls::flags();
  switch (currentState) {
    case eTutorialBonusState::jump: return swipes.up;
    case eTutorialBonusState::turnLeft: return swipes.left;
    case eTutorialBonusState::turnRight: return swipes.right;
    default: return false;
  }
}

void GuiTutorialBonusStage::setState(eTutorialBonusState state) {
  if (!initTutorial) showChildren(true);
  // Clears the sign of the step before, so that it doesn't count for the new one.
  animator->setBool("finishMove", false);
  switch (state) {
    case eTutorialBonusState::jump: show("tutorialup_text", "MoveUp"); break;
    case eTutorialBonusState::turnLeft: show("tutorialleft_text", "MoveLeft"); break;
    case eTutorialBonusState::turnRight: show("tutorialright_text", "MoveRight"); break;
    case eTutorialBonusState::finish: finish(); break;
  }
  currentState = state;
}

void GuiTutorialBonusStage::disableGui() {
  initTutorial = false;
  showChildren(false);
}

void GuiTutorialBonusStage::show(const std::string& textId, std::string_view animation) {
  textMod->SetIdString(textId);
  animator->play(animation);
}

void GuiTutorialBonusStage::showChildren(bool shown) {
  for (const auto& child : object().children()) child->setActive(shown);
}

void GuiTutorialBonusStage::finish() {
  show("tutorialfinish_text", "FinishTutorial");
  destroy(object(), farewellSeconds);
  // The HUD may have been closed since start.
  if (guiHud) guiHud->disableTutorial();
  Game::Instance()->GameState = eGameState::play;
  prefs().setInt(Common::keyBonusTutorialFinished, 1);
}

}  // namespace trevant
