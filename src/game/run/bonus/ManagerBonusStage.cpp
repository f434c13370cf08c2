/*
 * Takes the game into a bonus stage and back. settingsBonusStage() prepares the camera's
 * transition, start() sets it going, and its callback runs InitBonus(), which picks a layout,
 * creates the controller and hides the run's streets and obstacles. The controller ends the visit
 * by destroying the manager, whose onDestroy() brings the run's world back. If the bonus flag of
 * Game is cleared elsewhere, update() destroys the manager instead.
 */
#include "game/run/bonus/ManagerBonusStage.h"

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/progress/base/Debug2.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/bonus/ABonus.h"
#include "game/run/bonus/CameraBonusStage.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

using DebugWrapper::Debug2;

Handle<CameraBonusStage> transition() { return findOn<CameraBonusStage>("Main Camera"); }

bool needsTutorial(eTypeBonusStage type) {
  return type == eTypeBonusStage::bonusChina && prefs().getInt(Common::keyBonusTutorialFinished) == 0;
}

void showRunWorld(bool shown) {
  for (const char* name : {"Obstacles", "Streets"}) {
    const auto root = findByName(name);
    if (!root) continue;
    for (const auto& piece : root->children()) piece->setActive(shown);
  }
}

}  // namespace

Handle<ABonus> ManagerBonusStage::SettingsBonus::getInstanceScriptControlBonus() const {
  return instantiate(objectControlBonus).get<ABonus>();
}

void ManagerBonusStage::settingsBonusStage(eTypeBonusStage type) {
  Debug2::Log("-_-_-_-_- setea el tipo de bonus -_-_-_-_-_-");
  Debug2::Log(type == eTypeBonusStage::bonusDowntown ? "Bonus Downtown" : "bonusChina");
  CameraBonusStage& camera = *transition();
  camera.bonusType = type;
  camera.isTutorial = needsTutorial(type);
  camera.showTransitionEffects = true;
  // The camera keeps this callback, and the manager may be destroyed before the smoke clip calls
  // it.
  camera.callback = whileAlive(*this, [this] { InitBonus(); });
  bonusCreate = type;
}

void ManagerBonusStage::start() {
  Game::Instance()->ActiveBonus(true);
  transition()->setEnabled(true);
}

void ManagerBonusStage::InitBonus() {
  Game& game = *Game::Instance();
  game.setPlay(true, true);
  game.restartPowerUps();
  game.getPlayerController()->isBonusStage(true);
  // The stage's initBonus() sets the normal time scale again, except in the China tutorial, which
  // is built with time nearly stopped.
  gameTime().scale = Common::cNearStopTimeScale;

  const SettingsBonus& layout = bonusStage.at(getIndexBonusStage());
  currentBonus = layout.getInstanceScriptControlBonus();
  // ABonus::returnToRun() destroys the controller's parent, so this link is what lets the stage
  // end its manager.
  currentBonus->object().setParent(object());
  currentBonus->initBonus(layout.id, layout.modulesObstacles, layout.initModuleStreet, layout.finishModuleStreet,
                          layout.randomModuleStreet);
  disabledObjects();
}

// With China layouts at 0 and 2 and a China tutorial at 1, the result is 1 until the tutorial is
// finished, then 0 or 2 at random. Without a match it is 0, whatever that layout's type, so
// bonusStage must not be empty.
std::size_t ManagerBonusStage::getIndexBonusStage() const {
  const bool tutorial = needsTutorial(bonusCreate);
  std::vector<std::size_t> candidates;
  for (std::size_t index = 0; index < bonusStage.size(); ++index) {
    if (bonusStage[index].typeBonus == bonusCreate && bonusStage[index].isTutorial == tutorial)
      candidates.push_back(index);
  }
  if (candidates.empty()) {
    Debug2::Log(R"(///////////// Couldn't find the correct bonus!!! Returning the first one \\\\\\\ )");
    return 0;
  }
  return tutorial ? candidates.back() : rng().pick(candidates);
}

void ManagerBonusStage::disabledObjects() { showRunWorld(false); }
void ManagerBonusStage::enableObjects() { showRunWorld(true); }

void ManagerBonusStage::update() {
  if (!Game::Instance()->IsBonus()) {
    destroy(object());
  } else if (currentBonus) {
    currentBonus->update();
  }
}

void ManagerBonusStage::onDestroy() {
  const auto game = Game::Instance();
  // The normal return gets here with the bonus flag still set; if it is already cleared, the world
  // and the character are left as they are.
  if (shuttingDown() || !game || !game->IsBonus() || !game->getPlayerController()) return;
  enableObjects();
  game->ActiveBonus(false);
  game->getPlayerController()->isBonusStage(false);
}

}  // namespace trevant
