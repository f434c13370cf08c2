/*
 * Runs two celebration screens that share a pattern: start() places the banner pivot and opens a
 * CharacterStage with the reward animation, update() watches the back key, and destruction closes
 * the stage. They differ in where they lead.
 */
#include "game/gui/afterrun/Showcases.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/gui/CountUp.h"
#include "game/gui/layout/CheckPositionGui.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

constexpr float bannerFactor = 0.4F;

}  // namespace

void GuiNewRecord::start() {
  CheckPositionGui::placeBannerPivot(bannerPositionPivot, bannerFactor);
  scoreText->text = groupedNumber(Game::Instance()->getScore());
  stage_.open(GUI3D, CharacterStage::fullScale).setAnimate(eCharacterState::Reward);
}

void GuiNewRecord::update() {
  if (backKeyReleased(*this)) Continue();
}

// Only the game state changes here; this method does not destroy the screen itself.
void GuiNewRecord::Continue() { Game::Instance()->GameState = eGameState::showgameover; }

void GuiUnlockCharacter::start() {
  CheckPositionGui::placeBannerPivot(bannerPositionPivot, bannerFactor);
  stage_.open(GUI3D, CharacterStage::snugScale).setAnimate(eCharacterState::Reward);
  stage_.fitTallSkin();
}

void GuiUnlockCharacter::update() {
  // Back leads to the main menu, whereas Play() leads to the character selection.
  if (!backKeyReleased(*this)) return;
  destroy(object());
  Game::Instance()->setMainMenu();
}

void GuiUnlockCharacter::Play() { Game::Instance()->setCharacterSelection(); }

}  // namespace trevant
