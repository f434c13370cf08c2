/*
 * Brings the whole game to a known point for a test: past the tutorial, through the menu, onto
 * plain streets and into a run. `startBareRun` swaps the streets before it restarts the game, so
 * that the new run is built from them. The waits go through the driver, which plays frames until a
 * condition holds and throws at its limit.
 */
#include "support/RunTest.h"

#include "content/streets/StreetFloor.h"
#include "content/streets/obstacles/Obstacles.h"
#include "engine/io/Prefs.h"
#include "game/run/PrefabsList.h"
#include "game/run/track/StreetController.h"

namespace trevant {

void RunTest::SetUp() {
  GameTest::SetUp();
  prefs().setInt(Common::keyTutorialFinished, 1);
}

void RunTest::openMenu() { play("tap Continue\nuntil GuiMainMenu"); }

void RunTest::useBareStreets(streets::FloorPlan plan) {
  plan.ground = {-streets::leadIn, plainLength};
  PrefabsList& prefabs = *game().getPrefabsList();
  prefabs.clearObstacles();
  prefabs.clearStreets();
  // One bare street for each type below `test`. The lambdas capture by value, because they outlive
  // this call.
  for (int number = 0; number < static_cast<int>(eStreetType::test); ++number) {
    prefabs.addStreet({"Bare", [=](Object& street) {
                         auto& controller = street.add<StreetController>();
                         controller.StreetType = static_cast<eStreetType>(number);
                         controller.streetLength = plainLength;
                         streets::addFloor(street, plan);
                       }});
  }
}

void RunTest::startRun() {
  game().setRestart();
  driver.waitFor([] { return game().isRunning(); }, 5, "the run's start");
  frames(2);
}

void RunTest::startBareRun(streets::FloorPlan plan) {
  openMenu();
  useBareStreets(std::move(plan));
  startRun();
}

void RunTest::runTo(float z) {
  driver.waitFor([z] { return position().z > z; }, 60, fmt::format("z {}", z));
}

void RunTest::awaitState(eGameState state, double limit) {
  driver.waitFor([state] { return game().GameState == state; }, limit, toString(state));
}

void RunTest::crash() {
  // Blocks all three lanes, 8 ahead at the character's own height, so that no lane is left open.
  for (const float x : {-Common::cLaneWidth, 0.0F, Common::cLaneWidth}) {
    streets::addBlock(obstacles(), streets::Theme::town, {x, position().y, position().z + 8});
  }
  awaitState(eGameState::lose);
}

}  // namespace trevant
