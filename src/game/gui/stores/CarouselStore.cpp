/*
 * Runs the common life of a store with a 3D stage. A routine started in awake takes in one model a
 * frame; after the last, the buttons are created and wired and the derived store's initialise
 * takes over. Until then `loaded` stays false, which blocks Back here and, through ready(), the
 * tabs and the video of the base store.
 */
#include "game/gui/stores/CarouselStore.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrolling.h"
#include "game/Layers.h"
#include "game/gui/stores/StoreItemButton.h"
#include "game/gui/stores/StoreItemButtonsCreator.h"
#include "game/run/Game.h"
#include "game/run/appearance/PlayerPivot.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

// Subtracted from the scale, not multiplied: a tall runner asked for at 4 stands at 3.5.
constexpr float tallRunnerReduction = 0.5F;

bool isTall(eCharacterType character) {
  using enum eCharacterType;
  return character == character9 || character == character11 || character == character14;
}

}  // namespace

void CarouselStore::awake() {
  GuiStore::awake();
  startRoutine(load());
}

void CarouselStore::start() {
  projectionCamera = instantiate(GUI3D);
  stagePivot = projectionCamera->get<PlayerPivot>()->playerPivot;
  // showLoaded passes over a stage that does not exist yet, so the stage takes its state from the
  // flag here.
  stagePivot->setActive(loaded);
  GuiStore::start();
}

void CarouselStore::onDestroy() {
  GuiStore::onDestroy();
  destroy(projectionCamera);
  for (auto model = models_.rbegin(); model != models_.rend(); ++model) destroy(*model);
}

void CarouselStore::Back() {
  if (loaded) Game::Instance()->setMainMenu();
}

void CarouselStore::placeRunner(Object& runner, float yaw, float scale) const {
  const bool tall = isTall(runner.get<PlayerController>()->CharacterType);
  runner.setParent(stagePivot);
  runner.setLocalPosition({}).setEuler({0, yaw, 0}).setLocalScale(tall ? scale - tallRunnerReduction : scale);
  runner.setLayerDeep(layers::Stage);
}

Routine CarouselStore::load() {
  showLoaded(false);
  for (int position = 0; position < modelCount(); ++position) {
    models_.push_back(loadModel(position)->setLayerDeep(layers::Stage));
    co_await nextFrame();
  }
  showLoaded(true);
  loaded = true;
  // The order matters: wireButtons walks the pages under the scroll content, and initialise uses
  // the buttons that wireButtons collects.
  buttonsCreator->createButtons();
  wireButtons();
  refreshVideoButton();
  initialise();
}

/// The stage stays empty until the models are there, so that its entrance shows them.
void CarouselStore::showLoaded(bool done) const {
  if (stagePivot) stagePivot->setActive(done);
  for (const Handle<Object>& waiting : hideTillLoaded) waiting->setActive(done);
  for (const Handle<Object>& placeholder : hideWhenLoaded) placeholder->setActive(!done);
}

void CarouselStore::wireButtons() {
  for (const Handle<Object>& page : scrollSnap->content->children()) {
    // The size is read before the push below, so the first page reports 0 and the second 1, each
    // its own index in `buttons`.
    page->get<Button>()->onClick.connect(*this, [this, at = static_cast<int>(buttons.size())] { pressButton(at); });
    buttons.push_back(page->get<StoreItemButton>());
  }
}

}  // namespace trevant
