/*
 * Opens and closes screens, which are objects tagged Gui and created from templates. changeGui
 * replaces all that are open, while addGui puts one on top. When the current scene can't supply a
 * screen, its name is left in nextGui and another scene is loaded. The banner is adjusted by a
 * routine that changeGui starts.
 */
#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/Tags.h"
#include "game/gui/layout/GuiSceneController.h"
#include "game/progress/missions/MissionManager.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/pickups/CoinPool.h"
#include "game/services/ads/PnAds.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

Handle<GuiSceneController> screenList() { return findOn<GuiSceneController>("GuiSceneController"); }

// An empty template gives a null handle and is not recorded as a visited screen.
Handle<Object> open(const Template& screen) {
  if (!screen) return nullptr;
  AnalyticsUtils::SaveScreen(screen.name());
  return instantiate(screen);
}

}  // namespace

// The run's own prefabs come first, then the scene's list. The result is empty if neither knows
// the name.
Template Game::findGui(std::string_view name) const {
  if (Template screen = _prefabs ? _prefabs->getGui(name) : Template()) return screen;
  const auto list = screenList();
  return list ? list->getGui(name) : Template();
}

Handle<Object> Game::changeGui(std::string_view pGui) {
  destroyGui();
  startRoutine(ChangeBannerState());
  if (!_prefabs) return {};
  const Template screen = findGui(pGui);
  // The scene is loaded only where there is no screen list. Where one exists, an unknown name
  // opens nothing and the result is null.
  if (!screen && !screenList()) {
    nextGui = pGui;
    // The coins on the streets would go with the scene, and the pool run dry after a few visits to the stores.
    if (_coinPool) _coinPool->recallCoins();
    scenes().load("GUI");
  }
  return open(screen);
}

// Leaves the banner alone, as the screen below still decides it.
Handle<Object> Game::addGui(std::string_view pGui) { return open(findGui(pGui)); }

void Game::destroyGui() {
  for (const auto& screen : findAllByTag(tags::Gui)) destroy(screen);
}

void Game::destroyGui(std::string_view name) {
  // Instances carry this suffix after the template's name, so callers pass the plain name. One
  // match is closed per call.
  const std::string instanceName = std::string(name) + "(Clone)";
  const auto screens = findAllByTag(tags::Gui);
  const auto named = std::ranges::find_if(screens, [&](const auto& screen) { return screen->name() == instanceName; });
  if (named != screens.end()) destroy(*named);
}

// The banner follows the run state one frame late, once the new screen has settled it.
Routine Game::ChangeBannerState() {
  // setPause, for one, calls changeGui before it sets the pause state; read at once, the state
  // would still be play.
  co_await nextFrame();
  const auto ads = PnAds::instance();
  if (!ads) co_return;
  if (isRunning()) {
    ads->EnterGame();
  } else {
    ads->ExitGame();
  }
}

// The handle is kept so that Init can cancel the wait. The name is passed by value because the
// routine outlives this call.
void Game::invokeGui(std::string namegui, float time) {
  delayedGui_ = startRoutine(enumeratorInvokeGui(std::move(namegui), time));
}

Routine Game::enumeratorInvokeGui(std::string namegui, float time) {
  co_await waitSeconds(time);
  changeGui(namegui);
}

void Game::setMainMenu() {
  MissionManager::Instance()->ActivateGameMissions();
  // The menu opens in the game's scene, so from the stores the name has to survive a scene change.
  if (scenes().active() == "GUI") {
    nextGui = "GuiMainMenu";
    scenes().load("Game");
  } else {
    changeGui("GuiMainMenu");
  }
}

void Game::LoadSceneIngame() {
  // Has to run first, since it looks up Music, which is used below.
  Init();
  setMainMenu();
  MissionManager::Instance()->ActivateGameMissions();
  Music->setMenuMusic();
}

void Game::LoadStoreIngame() {
  Init();
  setStore();
  Music->setMenuMusic();
}

void Game::QuitGame() {
  if (ServerParameters::Instance()->ShowExitPopup) {
    addGui("GuiAdsNative");
  } else {
    application().quit();
  }
}

// Breaks text at spaces only, so a word longer than divisor stays whole. The limit applies to the
// total length so far, divisor times the line number, and not to each line. With divisor 5, "aa bb
// cc" keeps "bb" (2 + 2 < 5), but "cc" (5 + 2) starts a second line.
std::string Game::DividirTexto(std::string_view text, int divisor) {
  if (divisor >= std::ssize(text)) return std::string(text);
  std::string lines;
  int line = 1;
  // After a trailing space from equals the size, which substr accepts and answers with an empty
  // word. Past the last word it is one more than the size, and the loop ends.
  for (std::size_t from = 0; from <= text.size();) {
    const std::string_view word = text.substr(from, text.find(' ', from) - from);
    if (from > 0) {
      const bool fits = std::ssize(lines) + std::ssize(word) < divisor * line;
      lines += fits ? ' ' : '\n';
      if (!fits) ++line;
    }
    lines += word;
    from += word.size() + 1;
  }
  return lines;
}

}  // namespace trevant
