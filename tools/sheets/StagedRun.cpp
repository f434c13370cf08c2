/*
 * Brings the launched game to a chosen stretch of track and steers the runner along it.
 * Construction saves a player and goes to the main menu; `begin` then starts a run, empties the
 * track and lays the wanted streets from `startZ`. The other methods work on that run through the
 * one game instance, so `begin` comes first.
 */
#include "sheets/StagedRun.h"

#include "content/streets/FloorPlan.h"
#include "content/streets/obstacles/ObstacleModels.h"
#include "drive/Bot.h"
#include "drive/ScreenTour.h"
#include "game/progress/Configuration.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/pickups/BonusSpawner.h"
#include "game/run/pickups/CoinPool.h"
#include "game/run/track/BusController.h"
#include "game/run/track/ObjectSpawner.h"
#include "game/run/track/StreetController.h"

namespace trevant::sheets {
namespace {

constexpr int bestScore = 12'480;
/// Far enough along for a brisk pace and a score.
constexpr float startZ = 12 * streets::streetLength;

Game& game() { return *Game::Instance(); }

void removeChildren(const Object& root) {
  for (const auto& piece : root.children()) destroy(piece->setActive(false));
}

StreetController& layStreet(eStreetType type, float z) {
  const Spawn where{game().objectSpawner->getStreetsRoot(), Vec3(0, 0, z)};
  return *instantiate(game().getPrefabsList()->getStreet(type), where).get<StreetController>();
}

// Anything without a bus controller counts as standing. A moving bus is refused because its roof
// would leave the spot worked out for the runner.
bool standsStill(const Object& obstacle) {
  const auto bus = obstacle.get<BusController>();
  return !bus || bus->Velocity == 0;
}

}  // namespace

StagedRun::StagedRun() {
  saveSeasonedPlayer(bestScore);
  reachMainMenu(driver);
  driver.wait(1);
}

void StagedRun::begin(const std::vector<eStreetType>& streets, eCharacterType runner) {
  Configuration::Instance()->setCharacterType(runner);
  game().setRestart();
  driver.waitFor([] { return game().isRunning(); }, 5, "the run's start");
  driver.wait(0.1);
  clearTrack();
  removeChildren(*game().objectSpawner->getStreetsRoot());
  // Standing beyond the stretch, the generator adds no street of its own.
  game().objectSpawner->object().setPosition(axis::forward * (2 * startZ));
  game().InstantiateEntranceBonus = true;
  // Gives the runner ground behind the starting point, from 11 to 12 street lengths, with no
  // objects on it.
  layStreet(eStreetType::city, startZ - streets::streetLength).DontSpawnObjects = true;
  // Each piece starts where the one before ends. With lengths of 90 and 60, the second starts at
  // `startZ` + 90 and a third would start at `startZ` + 150.
  for (float z = startZ; const eStreetType type : streets) z += layStreet(type, z).streetLength;
  placeRunner({0, 0, startZ});
  driver.wait(0.1);
}

void StagedRun::clearTrack() const {
  game().getCoinPool()->recallCoins();
  removeChildren(*game().getObstaclesRoot());
  removeChildren(*game().getPowerUpsRoot());
}

// The distance counts from `startZ`, not from where the runner is now: `playTo(50)` after
// `playTo(30)` covers only about 20 more.
void StagedRun::playTo(float along) {
  // A leap or a flight that the sheet did not ask for would spoil its picture.
  driver.beforeFrame = [] {
    game().getPlayerController()->JetpackJump = game().getPlayerController()->PogoJump = false;
  };
  Bot(driver).playTo(startZ + along);
  // The hook is emptied so that later waits no longer hold back jumps.
  driver.beforeFrame = {};
}

// Looks for the nearest standing object of either name that is ahead of the runner, and does
// nothing if there is none.
void StagedRun::climbRoof() {
  std::optional<Vec3> nearest;
  for (const char* name : {"Bus", "Long"}) {
    for (const auto& obstacle : findAllByName(name)) {
      const Vec3 at = obstacle->position();
      if (standsStill(*obstacle) && at.z > ahead(0, 0).z && (!nearest || at.z < nearest->z)) nearest = at;
    }
  }
  if (!nearest) return;
  // A point on the roof, 1 behind which the near end lies. With a bus length of 20 and an obstacle
  // at z 100, the runner lands at 91.
  const Vec3 roof = *nearest + Vec3(0, streets::roofHeight, -streets::busLength / 2 + 1);
  game().getPlayerController()->setPlay(false);
  // High above the middle lane first, so that the swipe to the roof's lane happens clear of the
  // obstacles. Only then is the runner set down on the roof.
  placeRunner({0, 2 * streets::tunnelRoofTop, roof.z});
  if (roof.x != 0) driver.swipe(roof.x < 0 ? Swipe::left : Swipe::right);
  driver.wait(0.5);
  placeRunner(roof);
  driver.wait(0.35);
}

void StagedRun::take(ePowerUpType type) const { game().setCollectableCollided(type, game().getPlayer()->position()); }

// Lane -1 and distance 10 give one lane width to the left, at height 0 and 10 further along than
// the runner.
Vec3 StagedRun::ahead(int lane, float distance) const {
  return {static_cast<float>(lane) * Common::cLaneWidth, 0, game().getPlayer()->position().z + distance};
}

void StagedRun::placeRunner(Vec3 at) const {
  game().getPlayer()->setPosition(at);
  findByName("Main Camera")->get<CameraFollow>()->setPlay();
}

}  // namespace trevant::sheets
