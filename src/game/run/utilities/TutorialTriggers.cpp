/*
 * Components that move the tutorial on, record its end, and limit a sign to certain runs through
 * saved preferences.
 */
#include "game/run/utilities/TutorialTriggers.h"

#include "engine/io/Prefs.h"
#include "engine/physics/Collider.h"
#include "game/progress/Configuration.h"
#include "game/progress/base/Logger.h"
#include "game/run/Common.h"
#include "game/run/Game.h"

namespace trevant {

void TutorialTriggers::onTriggerEnter(Collider& other) {
  Pellonix::log("TutorialTriggers", other.object().name());
  const auto game = Game::Instance();
  // The character is recognised by its object's name.
  if (game->GameState == eGameState::tutorial && other.object().name() == game->getPlayer()->name()) {
    game->setTutorialNextState(_state);
  }
}

void TutorialFinish::awake() { prefs().setInt(Common::keyTutorialFinished, 1); }

void ArrowIndicator::awake() {
  constexpr std::string_view keyLastRun = "canRunShowCartel";
  const int runs = Configuration::Instance()->getGameRun();
  // Saved once, while the value is still 0: first met in run 5 with a count of 3, it stores 8, and
  // the sign shows through run 8.
  if (prefs().getInt(keyLastRun) == 0) prefs().setInt(keyLastRun, runs + numberRunAfterDestroy);
  cartel->setActive(prefs().getInt(keyLastRun) >= runs && prefs().getInt(Common::keyCycleFamily) <= 2 &&
                    prefs().getInt(Common::keyTutorialFinished) != 0);
}

}  // namespace trevant
