/*
 * Starts the run controller once per launch and answers or forwards calls from the rest of the
 * game. `awake` claims the single instance; `start` then counts the launch, finds the scene's
 * helpers, scales the speeds and resets the run. The ads registration and the delayed main menu
 * come from whichever of the two `_debug` selects. Later loads of the scene only reset the run.
 */
#include "game/run/Game.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/progress/Configuration.h"
#include "game/progress/base/Logger.h"
#include "game/run/PrefabsList.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/materials/MaterialsController.h"
#include "game/run/track/ObjectSpawner.h"
#include "game/services/ads/PnAds.h"
#include "game/services/parameters/FirebaseManager.h"
#include "game/services/parameters/ServerParameters.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Analytics.h"

namespace trevant {
namespace {

constexpr float mainMenuDelay = 2.4F;
constexpr std::string_view keySessionCount = "session_count";
constexpr std::string_view keyLastExperiment = "last_experiment_id";

Handle<Game>& s_instance() { return slot<Handle<Game>>(); }

}  // namespace

Handle<Game> Game::Instance() { return s_instance(); }

void Game::awake() {
  Pellonix::log("Game", "Awake");
  if (Instance()) {
    // The copy that a second load of the scene brings must not even start.
    setEnabled(false);
    destroy(object());
    return;
  }
  s_instance() = this;
  if (!_debug) InitPnAds();
}

void Game::start() {
  // Collection is switched on before the first event below, and only with consent.
  if (const auto privacy = PrivacyManager::Instance(); privacy && privacy->IsConsentAccepted()) setDataCollection(true);
  analytics().logEvent("app_loaded");
  keepAcrossScenes(object());
  Configuration::Instance()->resetShowFacebookShare();
  // Sets `_firstTime`, which the end of this method reads.
  countLaunch();
  if (_debug) InitPnAds();

  _prefabs = findOn<PrefabsList>("PrefabsList");
  objectSpawner = findOn<ObjectSpawner>("ObjectSpawner");
  // The setting is a percentage, made a float before dividing so that the fraction survives: 120
  // gives 1.2, which turns speeds of 15 and 40 into 18 and 48. The speeds are scaled in place, so
  // doing this twice would compound.
  const float speedShare = static_cast<float>(ServerParameters::Instance()->SpeedMultiplier) / 100;
  BaseRunSpeed *= speedShare;
  MaxRunSpeed *= speedShare;
  Init();
  Music->setMenuMusic();
  _materialsController = findOn<MaterialsController>("MaterialsController");
  _materialsController->Init();
  Configuration::AddQuantitySession();
  // Set only after `Init` and the lookups, so that `onSceneLoaded` cannot reset a run that is not
  // set up yet.
  started = true;

  if (_firstTime) {
    for (const char* event : {"load_started", "load_finished", "load_callback"}) analytics().logEvent(event);
    CheckSegmentID();
  }
}

void Game::onDestroy() {
  if (const auto ads = PnAds::instance()) ads->RemoveListener(Handle<IPNListener>(this));
  // A rejected second copy is destroyed too and must not clear the instance that stays.
  if (Instance().get() == this) s_instance() = nullptr;
}

void Game::onSceneLoaded(const std::string& scene) {
  if (scene == "Game" && started) LoadSceneIngame();
}

void Game::InitPnAds() {
  // The main menu is scheduled even when there are no ads to listen to.
  if (const auto ads = PnAds::instance()) ads->AddListener(Handle<IPNListener>(this));
  LoadMainMenu();
}

void Game::LoadMainMenu() {
  // This can run from `awake`, before `start` has looked the list up.
  if (!_prefabs) _prefabs = findOn<PrefabsList>("PrefabsList");
  invoke("setMainMenu", mainMenuDelay, [this] { setMainMenu(); });
}

int Game::GetSessionCount() { return prefs().getInt(keySessionCount); }

void Game::countLaunch() {
  // Counts this launch as well: a stored 0 becomes 1 and marks the first launch, a stored 3
  // becomes 4 and sets "first_play_played" instead.
  const int sessions = GetSessionCount() + 1;
  prefs().setInt(keySessionCount, sessions);
  if (sessions == 1) analytics().logEvent("first_main_menu");
  if (sessions > 1) prefs().setInt("first_play_played", 1);
  _firstTime = sessions <= 1;
}

void Game::CheckSegmentID() {
  const auto remote = FirebaseManager::Instance();
  if (!remote) return;
  const std::string id = remote->GetValueString("experiment_id");
  // Before the first report the saved id reads as "not_set", so a different id counts as new.
  if (id == prefs().getString(keyLastExperiment, "not_set")) return;
  analytics().logEvent("experiment_ID", {{id, id}});
  // Remembered so that later calls and launches stay silent until the id changes.
  prefs().setString(keyLastExperiment, id);
}

// The screens ask for these in the scene "GUI" too, where there is no character.
float Game::getBoardTimer() const { return _playerController ? _playerController->BoardTimer : 0; }
float Game::getShoesTimer() const { return _playerController ? _playerController->ShoesTimer : 0; }
float Game::getJetPackTimer() const { return _playerController ? _playerController->getJetPackTimer() : 0; }

// The forwards to the spawner use its handle unchecked, unlike the timers above, so they may be
// called only once `start` has found it.
bool Game::getExisteSurpriseBox() const { return objectSpawner->getExisteSurpriseBox(); }
Handle<Object> Game::getObstaclesRoot() const { return objectSpawner->ObstaclesRoot; }
Handle<Object> Game::getPowerUpsRoot() const { return objectSpawner->getPowerUpsRoot(); }
void Game::destroyMovilBus(float z, Vec3 position) const { objectSpawner->destroyMovilBus(z, position); }
void Game::ShowDestello() const { _cameraController->showDestello(); }

// A call with the distance alone lands here, with `pDestroyMonoriel` true: no other overload has a
// default.
void Game::destroyObjects(int pDistance, bool pDestroyMonoriel) const {
  objectSpawner->destroyAroundObjects(pDistance, pDestroyMonoriel);
}

void Game::destroyObjects(int pDistance, Vec3 position) const {
  objectSpawner->destroyAroundObjects(pDistance, position);
}

void Game::destroyObjects(int pDistance, bool pDestroyMonoriel, Vec3 position) const {
  objectSpawner->destroyAroundObjects(pDistance, pDestroyMonoriel, position);
}

}  // namespace trevant
