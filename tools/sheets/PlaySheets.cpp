/*
 * Plays staged runs of the real game and photographs them: the districts from street, roof and
 * air, the opening, the power-ups and the crashes. StagedRun begins a run and moves its time
 * through its driver, and the studio takes pictures of the game as it then stands. Obstacles and
 * pick-ups are added to the roots of the running game at distances ahead of the player. Most
 * scenes share one StagedRun and begin it anew, so positions must be asked for after that
 * beginning.
 */
#include <algorithm>

#include "content/streets/obstacles/Obstacles.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/character/PlayerController.h"
#include "sheets/Sheets.h"
#include "sheets/StagedRun.h"

namespace trevant::sheets {
namespace {

using enum eStreetType;

struct Visit {
  std::vector<eStreetType> streets;
  /// Where the picture is taken, from the start of the first street.
  float along;
};

const std::vector<Visit>& visits() {
  static const std::vector<Visit> all{
      {{city, city, city, city, city}, 146},
      {{forest, forestFractured, forest, forest, forest}, 146},
      {{beach, beach, beach, beach, beachLast}, 146},
      {{bridgeFirst, bridgeMiddle, bridgeMiddle, bridgeMiddle, bridgeLast}, 146},
      {{parkFirst, parkMiddle, parkMiddle, parkMiddle, parkLast}, 146},
      {{chinaFirst, china, china, chinatunnel, china}, 146},
      {{downtownFirst, downtown, downtownNearCross, downtown, downtown}, 146},
      {{downtownParkFirst, downtownPark, downtownParkRiver, downtown, downtown}, 146},
      {{subwayStreetFirst, subwayStreetMiddle, subwayStreetMiddle, subwayStreetLast, city}, 146},
      {{city, tunnel, tunnel, city, city}, 146},
      {{subwaySewerFirst, subwaySewerMiddle, subwaySewerMiddle, subwaySewerLast, city}, 146},
      {{subteFirst, subteMiddle, subteMiddle, subteLast, city}, 146},
  };
  return all;
}

/// Each district has another runner.
void visitDistricts(Studio& studio, const std::function<void(StagedRun&, const Visit&)>& play) {
  StagedRun run;
  // Runners count up from character1 with the visits, so the twelve visits need twelve consecutive
  // character types. A new visit also needs a further runner.
  for (int runner = static_cast<int>(eCharacterType::character1); const Visit& visit : visits()) {
    run.begin(visit.streets, static_cast<eCharacterType>(runner++));
    play(run, visit);
    studio.snap();
  }
}

/// A strip of `frames` pictures over `seconds`.
void film(Studio& studio, StagedRun& run, double seconds, int frames = 4) {
  for (int frame = 0; frame < frames; ++frame) {
    // The wait comes first: 0.8 seconds in 2 frames gives pictures at 0.4 and 0.8. The game runs
    // on in between, so a later call continues where this one ended.
    run.driver.wait(seconds / frames);
    studio.snap();
  }
}

// The track is cleared after the run has begun, so that the clearing applies to the new run. What
// the caller then adds is what the player meets.
void beginOnClearStreet(StagedRun& run) {
  run.begin({city, city, city, city, city});
  run.clearTrack();
}

// Asked of the game on each call, so that no reference is kept across the beginning of another
// run. A game must exist.
Object& obstacleRoot() { return *Game::Instance()->getObstaclesRoot(); }
PlayerController& player() { return *Game::Instance()->getPlayerController(); }

}  // namespace

void playOnTheStreet(Studio& studio) {
  visitDistricts(studio, [](StagedRun& run, const Visit& visit) { run.playTo(visit.along); });
}

void playOnRoofs(Studio& studio) {
  visitDistricts(studio, [](StagedRun& run, const Visit& visit) {
    run.playTo(visit.along);
    run.climbRoof();
  });
}

void playInFlight(Studio& studio) {
  // The distance of the visit is not used here. The picture is taken at a fixed time after the
  // jetpack is picked up.
  visitDistricts(studio, [](StagedRun& run, const Visit&) {
    run.take(ePowerUpType::jetpack);
    run.driver.wait(3.6);
  });
}

void opening(Studio& studio) {
  StagedRun run;
  // The first picture shows the game before the tap, and the other seven follow 0.4 seconds apart.
  studio.snap();
  run.driver.tap("Play");
  film(studio, run, 2.8, 7);
}

void powerUpsInAction(Studio& studio) {
  StagedRun run;
  beginOnClearStreet(run);
  for (int i = 0; const Template& pickUp : Game::Instance()->getPrefabsList()->PowerUps) {
    // The pick-ups alternate between lanes -1 and 1 and stand 4 apart, so that they do not hide
    // one another. The fourth, i = 3, is in lane 1 at 12 + 12 = 24.
    instantiate(pickUp, {Game::Instance()->getPowerUpsRoot(), run.ahead(i % 2 == 0 ? -1 : 1, 12 + 4.0F * i)});
    ++i;
  }
  film(studio, run, 0.8, 2);
  run.take(ePowerUpType::coin);
  film(studio, run, 0.13, 2);
  streets::addPuddle(obstacleRoot(), run.ahead(0, 10));
  run.driver.wait(0.3);
  film(studio, run, 0.5);

  for (const auto type : {ePowerUpType::jetpack, ePowerUpType::pogo, ePowerUpType::shoes, ePowerUpType::magnet}) {
    run.begin({city, city, city, city, city});
    if (type == ePowerUpType::magnet) run.playTo(20);
    run.take(type);
    film(studio, run, 0.2, 1);
    // The shoes are shown in a jump, which needs the swipe.
    if (type == ePowerUpType::shoes) run.driver.swipe(Swipe::up);
    film(studio, run, type == ePowerUpType::jetpack ? 2.7 : 0.75, 3);
  }

  beginOnClearStreet(run);
  player().equipBoard();
  film(studio, run, 1, 2);
  streets::addBlock(obstacleRoot(), streets::Theme::town, run.ahead(0, 8));
  // Waits for the effect of the crash and not for a set time, so that the film starts at the
  // impact. The block stands in the player's lane, and the timer at 0 tells that the board is
  // gone.
  run.driver.waitFor([] { return player().BoardTimer <= 0; }, 2, "the board's crash");
  film(studio, run, 0.3, 3);
  run.driver.wait(1);
  // The portal's object has to be active before its particles are played.
  player().object().findDeep("BonusPortal")->setActive(true).get<ParticleSystem>()->play();
  film(studio, run, 0.6, 3);
}

void chase(Studio& studio) {
  StagedRun run;
  for (const Swipe swipe : {Swipe::up, Swipe::down}) {
    beginOnClearStreet(run);
    // A swipe up goes with a hurdle to jump, a swipe down with a bar to duck under. The obstacle
    // is in place before the swipe.
    const auto add = swipe == Swipe::up ? streets::addHurdle : streets::addBar;
    add(obstacleRoot(), streets::Theme::china, run.ahead(0, 7));
    run.driver.swipe(swipe);
    film(studio, run, 0.8, 8);
  }
  for (const auto runner : {eCharacterType::character1, eCharacterType::character9}) {
    run.begin({city, city}, runner);
    run.clearTrack();
    streets::addParked(obstacleRoot(), streets::Theme::town, run.ahead(0, 16), 0);
    // The crash is recognised by the game no longer running, and the film covers what follows it.
    run.driver.waitFor([] { return !Game::Instance()->isRunning(); }, 2, "the crash");
    film(studio, run, 3.2, 8);
  }
  // A driving bus that the gorilla holds back, and the monorail ducked under.
  run.begin({city, city});
  run.clearTrack();
  streets::addOncoming(obstacleRoot(), streets::Theme::town, run.ahead(0, 30), streets::busLength, 10);
  run.driver.waitFor([] { return !Game::Instance()->isRunning(); }, 3, "the crash");
  // The first moments are taken closely, 0.12 seconds apart, and the rest at 0.6.
  film(studio, run, 0.6, 5);
  film(studio, run, 1.8, 3);
  run.begin({subwayStreetFirst, subwayStreetMiddle});
  run.clearTrack();
  streets::addOncoming(obstacleRoot(), streets::Theme::monorail, run.ahead(0, 30), streets::monorailLength, 10);
  const auto placed = obstacleRoot().children();
  // The search runs from the back to find the car added last, in case the root holds others of
  // that name.
  const Handle<Object> car = *std::ranges::find_if(
      placed.rbegin(), placed.rend(), [](const Handle<Object>& child) { return child->name() == "Monoriel"; });
  // The swipe waits until the car is less than 9 ahead. With the car at 138.5 and the player at
  // 130 the gap is 8.5, and the duck begins.
  run.driver.waitFor([&] { return car->position().z - player().object().position().z < 9; }, 3, "the monorail");
  run.driver.swipe(Swipe::down);
  film(studio, run, 0.8, 8);
}

}  // namespace trevant::sheets
