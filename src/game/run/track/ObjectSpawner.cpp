/*
 * Builds the track while a run goes on: streets are placed one after another at the spawner's own
 * position, and update() moves that position forward by the last street's length once the
 * character has passed it. Init() has to run first, because it draws the street cycle, makes the
 * parent objects and places the street that lastStreet then points to. Each step forward takes the
 * next street from the cycle or, in layout test mode, from templates collected out of the scene.
 * The coin trails are driven by flags from the same update().
 */
#include "game/run/track/ObjectSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/Tags.h"
#include "game/progress/Configuration.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/Removal.h"
#include "game/run/character/PlayerController.h"
#include "game/run/pickups/CoinPool.h"
#include "game/run/pickups/PowerUpController.h"
#include "game/run/track/StreetController.h"

namespace trevant {
namespace {

/// Nothing is removed before the character has got this far.
constexpr float firstRemovalZ = 360;
constexpr float removalMargin = 20;

/// Takes the objects with a tag out of the scene and answers their templates, by increasing z.
std::vector<Template> takeFromScene(std::string_view tag) {
  auto objects = findAllByTag(tag);
  std::erase_if(objects, [](const auto& object) { return !object->source(); });
  // Reversed before the stable sort, so objects with equal z come out in the opposite order to the
  // one findAllByTag gave.
  std::ranges::reverse(objects);
  std::ranges::stable_sort(objects, {}, [](const auto& object) { return object->position().z; });
  std::vector<Template> templates;
  templates.reserve(objects.size());
  for (const auto& object : objects) templates.push_back(object->setActive(false).source());
  return templates;
}

}  // namespace

void ObjectSpawner::Init() {
  coinPool = object().get<CoinPool>();
  _prefabs = Game::Instance()->getPrefabsList();
  _player = Game::Instance()->getPlayer();
  generateCycles();
  object().setPosition({});
  createRoots();
  _spawnJetPackCoins = _spawnPogoCoins = false;
  _jetPackCoinsCount = _streetCant = 0;
  _streetIndex = 0;
  placed_.clear();
  placeFirstStreet();
}

void ObjectSpawner::generateCycles() {
  auto candidates = cycles::family(prefs().getInt(Common::keyCycleFamily));
  _streetCycle = std::move(rng().pick(candidates));
}

// The coin root and its pool outlive a reset and only have their coins recalled, while the other
// three roots are replaced by new ones.
void ObjectSpawner::createRoots() {
  if (Coins) {
    coinPool->recallCoins();
  } else {
    Coins = createObject("Coins", object());
    coinPool->Init();
  }
  for (const auto& root : {_powerUps, _streets, ObstaclesRoot}) removeAtOnce(root);
  _powerUps = createObject("PowerUpsPivot");
  _streets = createObject("Streets");
  ObstaclesRoot = createObject("Obstacles");
}

void ObjectSpawner::placeFirstStreet() {
  const bool tutorialFinished = Configuration::Instance()->getTutorialFinished();
  if (_debug && tutorialFinished) {
    collectTestLayouts();
    spawnTestStreet();
    return;
  }
  placeStreet(_prefabs->getStreet(tutorialFinished ? eStreetType::cityFirst : eStreetType::tutorial));
  if (_debug) object().setPosition(axis::forward * lastStreet->streetLength);
}

void ObjectSpawner::update() {
  if (!_player) {
    if (const auto game = Game::Instance(); game && scenes().active() == "Game") _player = game->getPlayer();
    return;
  }
  if (!lastStreet) return;
  if (object().position().z < _player->position().z) advanceStreets();
  if (_spawnJetPackCoins) {
    spawnJetPackCoins();
  } else {
    _isCreateBox = false;
  }
  if (_spawnPogoCoins) spawnPogoCoins();
}

void ObjectSpawner::advanceStreets() {
  // With streets of 120, the second is placed at z 120 as soon as the character passes 0, the
  // third at 240 once it passes 120.
  object().setPosition({0, 0, object().position().z + lastStreet->streetLength});
  if (_player->position().z > firstRemovalZ) destroyBackObjects();
  if (_debug) {
    spawnTestStreet();
  } else {
    spawnStreets();
  }
}

void ObjectSpawner::spawnStreets() {
  // For {city, 2}, {tunnel} the count goes 1, 2 and gives two cities; the third call reaches 3,
  // moves on to the tunnel and restarts at 1.
  if (++_streetCant > _streetCycle[_streetIndex].Cantidad) {
    _streetIndex = (_streetIndex + 1) % _streetCycle.size();
    _streetCant = 1;
  }
  const Template street = _prefabs->getStreet(_streetCycle[_streetIndex].Street);
  // A missing template has been reported; a city street keeps the track whole.
  placeStreet(street ? street : _prefabs->getStreet(eStreetType::city));
}

void ObjectSpawner::placeStreet(const Template& street) {
  lastStreet = instantiate(street, {_streets, object().position(), noRotation}).get<StreetController>();
  placed_.push_back(lastStreet->StreetType);
}

void ObjectSpawner::destroyBackObjects() {
  const auto removeIfBehind = [z = _player->position().z](Object& piece, float length) {
    // A street of 120 goes once the character is more than 140 past its start. Obstacles and
    // power-ups are measured with the last street's length instead.
    if (z - piece.position().z > length + removalMargin) destroy(piece);
  };
  for (const auto& street : _streets->children())
    removeIfBehind(*street, street->get<StreetController>()->streetLength);
  for (const auto& root : {ObstaclesRoot, _powerUps}) {
    for (const auto& piece : root->children()) removeIfBehind(*piece, lastStreet->streetLength);
  }
}

bool ObjectSpawner::getExisteSurpriseBox() const {
  return std::ranges::any_of(_powerUps->children(), [](const Handle<Object>& child) {
    const auto powerUp = child->get<PowerUpController>();
    return powerUp && powerUp->PowerUpType == ePowerUpType::surprisebox && !child->hasTag(tags::PogoBonusStage);
  });
}

void ObjectSpawner::collectTestLayouts() {
  nextPosition = 0;
  if (!_streetTest.empty()) return;
  _streetTest = takeFromScene(tags::Street);
  _moduloTest = takeFromScene(tags::Complejo);
}

// Four collected streets come in the order 0, 1, 2, 3, 1, 2, 3; a single one repeats itself, as
// the index is capped at size minus 1.
void ObjectSpawner::spawnTestStreet() {
  if (_streetTest.empty()) {
    spawnStreets();
    return;
  }
  // The first street leads in and is not repeated.
  if (nextPosition == _streetTest.size()) nextPosition = std::min<std::size_t>(1, _streetTest.size() - 1);
  placeStreet(_streetTest[nextPosition]);
  // Has to be set before the street's start() runs, which would otherwise add a complex of its
  // own. That start() then skips its bus removal too, hence the one below.
  lastStreet->DontSpawnObjects = true;
  if (nextPosition < _moduloTest.size()) {
    instantiate(_moduloTest[nextPosition], {ObstaclesRoot, object().position(), noRotation});
  }
  if (_player->get<PlayerController>()->CharacterState == eCharacterState::JetPackJumping) {
    destroyMovilBus(object().position().z);
  }
  ++nextPosition;
}

}  // namespace trevant
