#pragma once

#include "content/streets/FloorPlan.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"
#include "support/GameTest.h"

namespace trevant {

/// The whole game, for a player who has finished the tutorial, with ways to set up a run.
class RunTest : public GameTest {
 protected:
  static constexpr float plainLength = 600;

  void SetUp() override;

  /// Goes through the start-up road.
  void openMenu();
  /// From now on every street is bare and has this floor, and there are no obstacle complexes.
  void useBareStreets(streets::FloorPlan plan = {});
  /// Resets the run and plays up to the character's first steps.
  void startRun();
  /// All three.
  void startBareRun(streets::FloorPlan plan = {});

  /// Runs on until the character has passed `z`; throws when it does not get there.
  void runTo(float z);
  void awaitState(eGameState state, double limit = 20);
  void take(ePowerUpType type) { game().setCollectableCollided(type, position()); }
  void giveBoard() { player().equipBoard(); }
  /// Puts a wall across all lanes just ahead, and runs into it.
  void crash();

  static Game& game() { return *Game::Instance(); }
  static PlayerController& player() { return *game().getPlayerController(); }
  static Vec3 position() { return game().getPlayer()->position(); }
  static Object& obstacles() { return *game().getObstaclesRoot(); }
  static Object& camera() { return *findByName("Main Camera"); }
};

}  // namespace trevant
