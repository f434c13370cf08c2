/*
 * Small components that each drive one visual effect and do not depend on one another. Those that
 * need the game, a camera or a chest do nothing while it is absent.
 */
#include "game/run/utilities/SceneEffects.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"

namespace trevant {

void ControllerSpeedBoard::update() {
  const auto game = Game::Instance();
  if (!particle || !game || !game->getPlayerController()) return;
  particle->emitter.startSpeed = game->getPlayerController()->BaseRunSpeed * playerVelocityScale;
}

void FadeOutEffects::start() { renderer = object().get<MeshRenderer>(); }

void FadeOutEffects::update() {
  if (materialsReplaced) return;
  const auto camera = mainCamera();
  if (!camera) return;
  // In camera space z is the distance along the view, so a negative value means the object is
  // behind the camera.
  const float ahead = camera->object().toLocal(object().position()).z;
  if (ahead < 0 || ahead > distanceFadeOut) return;
  // Copies only as many as both lists hold: three replacements for a mesh with two slots change
  // two, and surplus slots keep their material.
  std::copy_n(materials.begin(), std::min(materials.size(), renderer->materials.size()), renderer->materials.begin());
  materialsReplaced = true;
}

void EstelaJetpackInitializer::start() {
  // Its own character's chest, when a screen shows a second one.
  Handle<Object> chest = object().root().findDeep("Chest.001");
  if (!chest) chest = findByName("Chest.001");
  if (!chest) return;
  object().setParent(chest);
  object().setLocalPosition({}).setLocalRotation(noRotation);
}

void InstantiateChildObject::start() {
  // Without a template nothing is scheduled.
  if (obj) invoke("instantiateObject", timeInstantiate, [this] { instantiateObject(); });
}

void InstantiateChildObject::instantiateObject() {
  const Spawn where{.position = positionInstantiate, .rotation = fromEuler(rotationInstantiate)};
  instantiate(obj, transformOriginal ? Spawn() : where).setParent(object());
}

}  // namespace trevant
