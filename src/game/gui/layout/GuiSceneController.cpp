/*
 * Opens, when the scene starts, the screen whose name waits in the run controller's nextGui. The
 * name is looked up among the scene's templates, and an unknown one leads to the main menu.
 */
#include "game/gui/layout/GuiSceneController.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/progress/base/Logger.h"
#include "game/run/Game.h"

namespace trevant {

Template GuiSceneController::getGui(std::string_view pName) const {
  const auto found = std::ranges::find_if(Gui, [pName](const Template& gui) { return gui && gui.name() == pName; });
  return found == Gui.end() ? Template() : *found;
}

void GuiSceneController::start() {
  const Handle<Game> game = Game::Instance();
  if (!game || game->nextGui.empty()) return;
  // Emptied as it is read, so that a later start of this scene does not open the same screen
  // again.
  const std::string wanted = std::exchange(game->nextGui, {});
  if (const Template screen = getGui(wanted)) {
    instantiate(screen);
    return;
  }
  // An empty scene would be a dead end.
  Pellonix::log("GuiSceneController", "No screen is named " + wanted, Pellonix::logType::warning);
  game->setMainMenu();
}

}  // namespace trevant
