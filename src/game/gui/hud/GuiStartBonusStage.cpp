#include "game/gui/hud/GuiStartBonusStage.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/gui/hud/GuiHud.h"
#include "game/run/Game.h"
#include "game/run/bonus/CameraBonusStage.h"

namespace trevant {

// Either call dies with the card, so a card that a loss or a pause has closed opens nothing.
void GuiStartBonusStage::start() {
  const Handle<CameraBonusStage> camera = mainCamera()->object().get<CameraBonusStage>();
  if (camera && camera->isTutorial && !finished) {
    invoke("createTutorialBonusStage", secondsActive, [this] { createTutorialBonusStage(); });
  } else {
    invoke("createGuiHud", secondsActive, [this] { createGuiHud(); });
  }
}

void GuiStartBonusStage::createGuiHud() {
  if (object().doomed()) return;
  Handle<Object> hud = findByName("GuiHud(Clone)");
  if (!hud) hud = Game::Instance()->addGui("GuiHud");
  hud->get<GuiHud>()->showHud();
  destroy(object());
}

void GuiStartBonusStage::createTutorialBonusStage() {
  if (object().doomed()) return;
  createGuiHud();
  Game::Instance()->addGui("GuiTutorialBonusStage");
}

}  // namespace trevant
