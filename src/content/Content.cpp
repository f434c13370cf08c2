/*
 * Fills the registries in one call: cast and props first, then the scenes, and last the sound
 * players as a resource that is found by name.
 */
#include "content/Content.h"

#include "content/SoundPlayers.h"
#include "content/cast/Cast.h"
#include "content/props/Props.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/StartUp.h"
#include "content/scenes/StoreScene.h"
#include "engine/scene/Resources.h"

namespace trevant {

void registerContent() {
  cast::registerCast();
  props::registerProps();
  scene::defineStartUpScenes();
  scene::defineGameScene();
  scene::defineStoreScene();
  resources().add("SoundManager", sounds::soundManager());
}

}  // namespace trevant
