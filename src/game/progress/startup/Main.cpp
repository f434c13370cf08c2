/*
 * Sets up the one lasting Main object and decides when loading may begin. The first instance
 * registers itself and survives scene changes; update() then checks the connection and the remote
 * parameters each frame until LoadGame() hands over to the loader found in start().
 */
#include "game/progress/startup/Main.h"

#include "engine/input/Input.h"
#include "game/progress/Configuration.h"
#include "game/progress/base/Logger.h"
#include "game/progress/startup/ResourcesLoader.h"
#include "game/run/Common.h"
#include "game/services/parameters/FirebaseRemoteConfigManager.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr int framesPerSecond = 60;
constexpr float patienceSeconds = 5;

struct Registered {
  Handle<Main> s_instance;
};

void note(std::string_view line) { Pellonix::log("Main", line); }

}  // namespace

void Main::awake() {
  gameTime().targetFrameRate = framesPerSecond;
  Handle<Main>& instance = slot<Registered>().s_instance;
  // A later copy removes itself and its object, leaving the registered instance and the time scale
  // untouched.
  if (instance) {
    setEnabled(false);
    destroy(object());
    return;
  }
  instance = this;
  keepAcrossScenes(object());
  gameTime().scale = Common::cTimeScale;
}

void Main::start() {
  note("Start()");
  loader = findOfType<ResourcesLoader>();
  if (PrivacyManager::Instance()->IsConsentAccepted()) setDataCollection(true);
  input().multiTouch = false;
  Configuration::Instance()->TestVersion = _testVersion;
}

void Main::update() {
  if (m_initialized) return;
  waited_ += gameTime().delta();
  const auto parameters = FirebaseRemoteConfigManager::Instance();
  if (!device().online) {
    note("No Internet! Load Game()");
    // Offline there is no fetch to wait for, so the patience of five seconds does not apply.
    LoadGame();
  } else if (parameters->Fetched || parameters->FetchFailed || waited_ >= patienceSeconds) {
    note("Remote configuration has ended");
    LoadGame();
  }
}

void Main::LoadGame() {
  // Stops update() from starting the load a second time.
  m_initialized = true;
  if (loader) loader->Load();
}

}  // namespace trevant
