/*
 * Holds what the kinds of bonus stage share. initBonus() finds the camera and the character and
 * builds a row of modules along z; derived stages call repositionPlayer() and placeCamera() after
 * it, because both use what it found. update() watches for a fall and shows the modules near the
 * camera. An end goes through a derived continueGame(), which calls beginEnd() at once and
 * returnToRun() after a short wait.
 */
#include "game/run/bonus/ABonus.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/Tags.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/bonus/CameraBonusStage.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/chase/GuardController.h"
#include "game/run/track/StreetController.h"

namespace trevant {
namespace {

constexpr float guardGapAtStart = 2;
constexpr float guardGapAtReturn = 7;
constexpr float cameraPitch = 10;
constexpr int sightMargin = 10;

}  // namespace

Handle<ABonus> ABonus::current() {
  const auto controller = findByTag(tags::BonusController);
  return controller ? controller->get<ABonus>() : nullptr;
}

void ABonus::initBonus(std::string id, const std::vector<Template>& modules, const Template& initStreet,
                       const Template& finishStreet, const std::vector<Template>& randomStreet) {
  moduleId = std::move(id);
  camera = findByTag(tags::MainCamera);
  cameraFollow = camera->get<CameraFollow>();
  player = Game::Instance()->getPlayer();
  // Saved before createModules() moves distanceCreate past the last module, since
  // repositionPlayer() needs the start of the row.
  distanceMovePlayer = distanceCreate;
  createModules(modules, initStreet, finishStreet, randomStreet);
  isTutorial = prefs().getInt(Common::keyBonusTutorialFinished) == 0;
}

// Each obstacle module shares its place with one street, whose length sets where the next pair
// goes: lengths of 60, 90 and 60 put the pairs at -1500, -1440 and -1350. A lone module gets
// initStreet, not finishStreet.
void ABonus::createModules(const std::vector<Template>& modules, const Template& initStreet,
                           const Template& finishStreet, const std::vector<Template>& randomStreet) {
  for (std::size_t i = 0; i < modules.size(); ++i) {
    const Spawn where{object(), Vec3(0, 0, distanceCreate), noRotation};
    obstacles.emplace_back(instantiate(modules[i], where));
    const Template& street = i == 0 ? initStreet : (i + 1 == modules.size() ? finishStreet : rng().pick(randomStreet));
    streets.emplace_back(instantiate(street, where));
    const auto length = static_cast<int>(streets.back()->get<StreetController>()->streetLength);
    maxStreetLength = std::max(maxStreetLength, length);
    distanceCreate += length;
  }
}

void ABonus::update() {
  if (!player) return;
  checkObstaclesAndStreet();
  if (alertFinishGame || player->position().y >= fallLimit_) return;
  alertFinishGame = true;
  continueGame(false);
}

void ABonus::checkObstaclesAndStreet() {
  if (isTutorial) return;
  showNearModules(streets);
  showNearModules(obstacles);
}

// With a longest street of 90, sight is 100: modules within 100 of the camera are active, those
// further ahead are hidden, and one further behind is destroyed. Removal waits for the end of the
// loop because erasing would break the iteration. If several have passed, the last one goes now
// and the others in later calls.
void ABonus::showNearModules(std::vector<Handle<Object>>& modules) const {
  const float cameraZ = camera->position().z;
  const auto sight = static_cast<float>(maxStreetLength + sightMargin);
  Handle<Object> passed;
  for (const auto& module : modules) {
    const float ahead = module->position().z - cameraZ;
    if (ahead < -sight) {
      passed = module;
    } else {
      module->setActive(ahead <= sight);
    }
  }
  std::erase(modules, passed);
  destroy(passed);
}

void ABonus::repositionPlayer(float height) {
  // Taken before the move, since returnToRun() brings the character back to this z.
  lastPosition = player->position();
  gorila = Game::Instance()->getGuardController()->object();
  const float z = static_cast<float>(distanceMovePlayer) - runUp;
  gorila->setPosition({0, lastPosition.y, z - guardGapAtStart}).setActive(false);
  player->setPosition({0, height, z});
}

void ABonus::placeCamera(Vec3 position) {
  cameraFollow->ForceChangePosition(position);
  camera->setEuler({cameraPitch, 0, 0});
}

void ABonus::centerPlayerChildren() {
  for (const auto& child : player->children()) child->setLocalPosition({});
}

void ABonus::continueGame(float timeContinue, bool isBonusFinished) {
  // Setting the flag now, not after the wait, stops update() from treating a fall in the meantime
  // as another end.
  if (!std::exchange(alertFinishGame, true)) startRoutine(continueLater(timeContinue, isBonusFinished));
}

Routine ABonus::continueLater(float seconds, bool isBonusFinished) {
  co_await waitSeconds(seconds);
  continueGame(isBonusFinished);
}

void ABonus::beginEnd() {
  Game& game = *Game::Instance();
  game.destroyGui();
  game.GameState = eGameState::play;
  gameTime().scale = Common::cTimeScale;
  camera->get<CameraBonusStage>()->effectCameraSmoke->playFinishAnimation();
}

void ABonus::returnToRun(float height, float cameraDistance) {
  const Vec3 place{0, height, lastPosition.z};
  player->setPosition(place);
  cameraFollow->ForceChangePosition(place + Vec3(0, cameraFollow->height, -cameraDistance));
  gorila->setPosition(place + axis::back * guardGapAtReturn).setActive(true);
  // The parent is the manager, which takes this object with it, so this comes last; its
  // onDestroy() shows the run's world again.
  destroy(object().parent());
}

}  // namespace trevant
