#pragma once

#include "content/streets/FloorPlan.h"
#include "content/streets/Streets.h"
#include "drive/Bot.h"
#include "engine/io/Prefs.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/CameraFollow.h"
#include "game/run/pickups/BonusSpawner.h"
#include "game/run/pickups/CoinPool.h"
#include "game/run/pickups/PowerUpSpawner.h"
#include "game/run/track/ObjectSpawner.h"
#include "game/run/track/StreetController.h"
#include "support/RunTest.h"

namespace trevant {

/// Counts the bumps that do not end a run, which last for one fixed step only.
class BumpCounter final : public Component {
 public:
  int bumps = 0;

  void fixedUpdate() override {
    const Handle<PlayerController> player = Game::Instance()->getPlayerController();
    if (player->SideCollided || player->FrontCollided) ++bumps;
  }
};

/// The real game, on its own track or on one that the test lays. Suites named "Full" are the long forms that
/// scripts/prove-track runs.
class TrackJourney : public RunTest {
 protected:
  /// Starts the run that the menu has prepared, and counts its bumps.
  void pressPlay() {
    game().setInitGame();
    driver.waitFor([] { return game().isRunning(); }, 5, "the run's start");
    counter = createObject("BumpCounter").add<BumpCounter>();
  }

  /// Replaces the track by one street with that complex between two empty ones, where the run has that speed.
  /// Answers the street's z.
  static float layTrack(eStreetType type, const Template& complex, float speed) {
    const float z = std::max(0.0F, (speed / game().BaseRunSpeed - 1) / Common::cPositionFactor);
    ObjectSpawner& spawner = *game().objectSpawner;
    spawner.setEnabled(false);
    game().getCoinPool()->recallCoins();
    for (const auto& root : {spawner.getStreetsRoot(), spawner.ObstaclesRoot, spawner.getPowerUpsRoot()}) {
      for (const auto& piece : root->children()) destroy(piece->setActive(false));
    }
    const streets::FloorPlan plan = streets::floorPlan(type);
    layStreet(eStreetType::city, {0, plan.entryLevel, z - streets::streetLength});
    layStreet(type, {0, 0, z});
    for (const float ahead : {1.0F, 2.0F})
      layStreet(eStreetType::city, {0, plan.exitLevel, z + ahead * streets::streetLength});
    if (!complex) return z;

    Object& obstacles = instantiate(complex, {spawner.ObstaclesRoot, Vec3(0, 0, z)});
    for (const auto& each : obstacles.getAllInChildren<PowerUpSpawner>()) each->setEnabled(false);
    for (const auto& each : obstacles.getAllInChildren<BonusSpawner>()) each->setEnabled(false);
    return z;
  }

  /// Starts the character afresh in a lane, -1 to 1, at the speed of that place.
  void placeRunner(int lane, float y, float z) {
    Object& runner = game().getPlayer()->setPosition({0, streets::tunnelRoofTop * 2, z});
    driver.wait(0.05);
    player().setPlay(false);
    if (lane != 0) driver.swipe(lane < 0 ? Swipe::left : Swipe::right);
    driver.wait(0.05);
    runner.setPosition({static_cast<float>(lane) * Common::cLaneWidth, y, z});
    camera().get<CameraFollow>()->setPlay();
    counter->bumps = 0;
  }

  Handle<BumpCounter> counter;

 private:
  static void layStreet(eStreetType type, Vec3 at) {
    const Spawn where{game().objectSpawner->getStreetsRoot(), at};
    instantiate(game().getPrefabsList()->getStreet(type), where).get<StreetController>()->DontSpawnObjects = true;
  }
};

}  // namespace trevant
