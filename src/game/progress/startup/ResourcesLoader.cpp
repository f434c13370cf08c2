/*
 * Loads the game's resources in small steps, one frame at a time, while a promotion panel may be
 * on show, and then takes the player to the game scene. Load() opens the gate for update() and
 * picks a road according to the splash mode; Continue() takes that road once the steps are done.
 * The roads meet in changeScene(), directly or through OnAdClose(), and flags make repeated
 * arrivals harmless.
 */
#include "game/progress/startup/ResourcesLoader.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"
#include "game/gui/widgets/FadeEffect.h"
#include "game/progress/base/Logger.h"
#include "game/progress/startup/LoadingScript.h"
#include "game/services/ads/PnAds.h"
#include "game/services/parameters/ServerParameters.h"
#include "platform/Device.h"

namespace trevant {
namespace {

using PnLib::CrossPromotion::CrossPromotionManager;
using Modes = CrossPromotionManager::Modes;

// The values are compared with the frame counter in state, so the gaps are frames that load
// nothing. After soundStep the counter becomes 10, the value at which the progress bar is full.
enum Step {
  registryStep = 2,
  materialsStep = 3,
  firstMusicStep = 7,
  secondMusicStep = 8,
  soundStep = 9,
  sceneStep = 10
};

constexpr std::string_view gameScene = "Game";
constexpr float sceneDelay = 0.5F;
constexpr float interstitialPatience = 5;

void note(std::string_view line) { Pellonix::log("ResourcesLoader", line); }

}  // namespace

void ResourcesLoader::start() {
  note("Start()");
  _loaded = false;
  PnAds::instance()->AddListener(this);
  state = 0;
  if (_progressInterface) _progressInterface->state = 0;
  if (!device().online) _textAds->setActive(false);
}

void ResourcesLoader::onDestroy() {
  if (const Handle<PnAds> ads = PnAds::instance()) ads->RemoveListener(this);
}

void ResourcesLoader::Load() {
  Pellonix::log("Main", "Load()");
  MustLoad = true;
  InitializeSplashCrosspromotion();
}

void ResourcesLoader::update() {
  if (!MustLoad) return;
  runStep();
  if (backKeyPressed(*this)) onBackKey();
  // Counts every frame once loading is on, with or without a step, and keeps counting after the
  // last one; runStep() ignores values it has no case for.
  ++state;
  if (_progressInterface) _progressInterface->state = state;
}

void ResourcesLoader::runStep() {
  switch (state) {
    case registryStep: loadPrefab("PrefabsList", true); break;
    case materialsStep: loadPrefab("MaterialsController", true); break;
    case firstMusicStep: loadMusic("Music/ingame1"); break;
    case secondMusicStep: loadMusic("Music/ingame2"); break;
    case soundStep: loadPrefab("SoundManager", true); break;
    case sceneStep:
      startRoutine(loadGameScene());
      // Means that every step has been started; the background scene load may still be running.
      _loaded = true;
      break;
    default: return;
  }
  note(fmt::format("Update State: {}", state));
}

void ResourcesLoader::loadPrefab(const std::string& pName, bool pPersist) {
  Object& created = instantiate(resources().load(pName));
  if (pPersist) {
    // Placed under the object named "Main", which is kept across scenes, so what is created here
    // lasts with it.
    created.setName(pName).setParent(findByName("Main"));
  } else {
    // Without pPersist the instance is destroyed as soon as it has been made.
    destroy(created);
  }
}

void ResourcesLoader::loadMusic(std::string_view pName) { loadAudioClip(pName); }

Routine ResourcesLoader::loadGameScene() {
  const auto request = scenes().loadInBackground(gameScene);
  request->allowActivation = false;
  while (!request->done) {
    // The scene is held back until it is ready and changeScene() has set adShown, so it cannot
    // replace the loading scene early.
    if (request->progress >= SceneLoad::readyProgress && adShown) request->allowActivation = true;
    co_await nextFrame();
  }
}

// Closes the innermost thing first: the info panel, then the promotion panel, and only with
// neither shown does the key continue to the game.
void ResourcesLoader::onBackKey() {
  if (infoPanelShown()) {
    _guiCrosspromotion->CloseInfoPanel();
  } else if (panelShown()) {
    CloseSplashCrossPromotion();
  } else if (_loaded) {
    note("Continue [back key]");
    Continue();
  }
}

void ResourcesLoader::InitializeSplashCrosspromotion() {
  note("InitializeSplashCrosspromotion");
  Modes mode = CrossPromotionManager::Instance()->CrossPromotionSplashMode();
  _buttonEnabled = ServerParameters::Instance()->SplashCrosspromotionBtnContinue;
  // Offline, the server's choices are overruled: no promotion and no interstitial.
  if (!device().online) {
    mode = Modes::None;
    _buttonEnabled = true;
  }
  // The road is only stored here; Continue() runs it later.
  switch (mode) {
    case Modes::BothAds: _callbackInit = [this] { requestInterstitial("Call OnLoaded() (2)"); }; break;
    case Modes::CrossPromotion: _callbackInit = [this] { changeScene(); }; break;
    case Modes::Interstitial: _callbackInit = [this] { requestInterstitial("Call OnLoaded() (1)"); }; break;
    case Modes::None: _callbackInit = [this] { OnAdClose(Placements::Load, false); }; break;
  }
  if (mode == Modes::CrossPromotion || mode == Modes::None) _textAds->setActive(false);
  _guiCrosspromotion->object().setActive(mode == Modes::BothAds || mode == Modes::CrossPromotion);
  if (panelShown()) _guiCrosspromotion->Initialize(whileAlive(*this, [this] { AdOpened = true; }));
  startRoutine(continueWhenLoaded());
}

Routine ResourcesLoader::continueWhenLoaded() {
  while (!_loaded) co_await nextFrame();
  // With the panel and its button both in use, the player decides when to go on; otherwise the
  // game continues by itself.
  if (panelShown() && _buttonEnabled) {
    _buttonContinue->setActive(true);
  } else {
    note("Continue [loaded]");
    Continue();
  }
}

void ResourcesLoader::Continue() {
  if (_buttonEnabled) _buttonContinue->setActive(false);
  // Emptying the callback before running it makes a second call, from the button or the back key,
  // do nothing.
  if (const auto road = std::exchange(_callbackInit, nullptr)) road();
}

void ResourcesLoader::requestInterstitial(std::string_view line) {
  note(line);
  // If no close arrives within five seconds, this timer reports one. Whichever comes second is
  // dropped by the check of onAdLoadedCompleted.
  invoke("giveUpInterstitial", interstitialPatience, [this] { OnAdClose(Placements::Load, false); });
  PnAds::instance()->OnLoaded();
}

void ResourcesLoader::CloseSplashCrossPromotion() {
  _guiCrosspromotion->object().setActive(false);
  // Before loading is done, hiding the panel is enough: continueWhenLoaded() will find it hidden
  // and go on. After the ad has closed, the scene change is already under way.
  if (!_loaded || onAdLoadedCompleted) return;
  note("Continue [CloseSplashCrossPromotion()]");
  Continue();
}

void ResourcesLoader::onApplicationFocus(bool focused) {
  // The flag is used up here, so regaining focus without a visit to the store leaves the panel
  // open.
  if (focused && std::exchange(AdOpened, false)) CloseSplashCrossPromotion();
}

void ResourcesLoader::OnAdClose(Placements placement, bool /*result*/) {
  if (placement != Placements::Load || onAdLoadedCompleted) return;
  onAdLoadedCompleted = true;
  if (infoPanelShown()) _guiCrosspromotion->CloseInfoPanel();
  if (_progressBar) _progressBar->setActive(false);
  _textAds->setActive(false);
  _textPostInterstitial->setActive(true);
  if (panelShown()) fadePanelAway();
  invoke("changeScene", sceneDelay, [this] { changeScene(); });
}

/// The fade outlives this scene, and must clear whether or not the loader is still there.
void ResourcesLoader::fadePanelAway() {
  // The loader is held by a handle and checked, while the fade is captured on its own and so needs
  // no loader to fade out.
  _fade->FadeIn([fade = _fade, loader = Handle<ResourcesLoader>(this)] {
    if (loader) loader->CloseSplashCrossPromotion();
    fade->FadeOut();
  });
}

void ResourcesLoader::changeScene() {
  // Only the first arrival passes; setting adShown also releases the scene waiting in
  // loadGameScene().
  if (std::exchange(adShown, true)) return;
  background->setActive(true);
  scenes().load(gameScene);
  PnAds::instance()->RemoveListener(this);
}

Routine ResourcesLoader::WaitSendAnalyticsLoading() {
  while (!PnAds::instance()) co_await nextFrame();
}

bool ResourcesLoader::panelShown() const { return _guiCrosspromotion->object().activeSelf(); }

bool ResourcesLoader::infoPanelShown() const { return _guiCrosspromotion->_panelInfo->active(); }

}  // namespace trevant
