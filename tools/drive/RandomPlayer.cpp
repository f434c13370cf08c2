/*
 * Plays with weighted random actions until enough game time has passed, then steers back to the
 * main menu. After each action the health check runs, and an application that asked to quit is
 * relaunched. The choices made here come from one seeded generator. Failures leave as
 * `DriveError`, mostly with the state attached.
 */
#include "drive/RandomPlayer.h"

#include <algorithm>
#include <array>

#include "drive/Bot.h"
#include "engine/Application.h"
#include "engine/core/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/Tags.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Game.h"
#include "platform/Device.h"

namespace trevant {
namespace {

bool running() { return Game::Instance() && Game::Instance()->isRunning(); }

// A single object with the Gui tag means that no other screen is open over the menu, and Play must
// accept a touch.
bool atMainMenu() { return findAllByTag(tags::Gui).size() == 1 && Driver::touchPoint("GuiMainMenu/Play"); }

}  // namespace

RandomPlayer::RandomPlayer(Driver& driver, std::uint64_t seed, std::function<void()> relaunch)
    : driver_(driver), random_(seed), relaunch_(std::move(relaunch)) {}

void RandomPlayer::play(double gameSeconds) {
  constexpr double longestStandstill = 600;
  double standstill = 0;
  while (gameSeconds > 0) {
    const GameTime before = gameTime();
    act();
    checkHealth();
    const double played = gameTime().now() - before.now();
    gameSeconds -= played;
    // Any progress of game time starts the count anew. While it rests, unscaled seconds add up:
    // ten actions of 61 seconds each make 610 and end the play.
    standstill = played > 0 ? 0 : standstill + gameTime().unscaledNow() - before.unscaledNow();
    if (standstill > longestStandstill) throw DriveError("game time stands still for good: " + Driver::state().dump());
    if (application().quitRequested()) relaunch_();
  }
  reachMainMenu();
  checkHealth();
}

void RandomPlayer::act() {
  struct Action {
    int weight;
    std::function<void()> run;
  };
  const bool inRun = running();
  // A weight of 0 switches an action off. The weights add up to 89 in a run and to 79 at the main
  // menu.
  const std::array<Action, 10> actions{{
      {inRun ? 4 : 50, [this] { pressAButton(); }},
      {inRun ? 30 : 0, [this] { playProperly(random_.range(1.0F, 12.0F)); }},
      {inRun ? 30 : 4, [this] { driver_.swipe(static_cast<Swipe>(random_.range(0, 4))); }},
      {8, [this] { driver_.tapAt(anywhere()); }},
      {5, [this] { driver_.dragFrom(anywhere(), (anywhere() - anywhere()) * 0.5F); }},
      {5, [this] { driver_.doubleTap(); }},
      {inRun || atMainMenu() ? 2 : 8, [this] { driver_.back(); }},
      {2, [this] { driver_.background(); }},
      {2, [this] { device().online = random_.chance(0.7F); }},
      {1, [this] { wallClock().shift(std::chrono::hours(random_.range(-30, 60))); }},
  }};
  int total = 0;
  for (const Action& action : actions) total += action.weight;
  int drawn = random_.range(0, total);
  // Takes weights off the draw until it falls below 0. In a run, 35 becomes 31, then 1, then -29,
  // which picks the swipe. The draw has to stay below the total, or no action would be found.
  std::ranges::find_if(actions, [&drawn](const Action& action) { return (drawn -= action.weight) < 0; })->run();
  // Half of the time the next action follows at once, which is where races hide.
  if (random_.chance(0.5F)) driver_.wait(random_.range(0.0F, 1.2F));
}

void RandomPlayer::pressAButton() {
  std::vector<Vec2> points;
  for (const auto& button : findAllOfType<Button>()) {
    if (const auto point = Driver::touchPoint(button->object())) points.push_back(*point);
  }
  driver_.tapAt(points.empty() ? anywhere() : random_.pick(points));
}

void RandomPlayer::playProperly(double seconds) {
  Bot bot(driver_);
  // The time is checked between turns, so the last turn may run past the end.
  for (const double end = gameTime().unscaledNow() + seconds; running() && gameTime().unscaledNow() < end;) bot.turn();
}

Vec2 RandomPlayer::anywhere() {
  return Vec2{random_.range(0.0F, 1.0F), random_.range(0.0F, 1.0F)} * Vec2(display().size);
}

void RandomPlayer::reachMainMenu() {
  constexpr double patience = 180;
  const double end = gameTime().unscaledNow() + patience;
  // The second of waiting before each check lets the last step take effect.
  for (driver_.wait(1); !atMainMenu(); driver_.wait(1)) {
    // Quitting counts as a failure here, since this loop does not relaunch.
    if (application().quitRequested() || gameTime().unscaledNow() > end) {
      throw DriveError("the main menu cannot be reached: " + Driver::state().dump());
    }
    headForMenu();
  }
}

void RandomPlayer::headForMenu() {
  // Takes one step per call; the first of these names that can be touched wins.
  for (const char* way : {"MainMenu", "Accept", "Continue"}) {
    if (const auto point = Driver::touchPoint(way)) return driver_.tapAt(*point);
  }
  if (running() && Game::Instance()->GameState == eGameState::tutorial) return playProperly(30);
  // With the menu open, uncovered and time not held, nothing is pressed and the caller just waits.
  if (!Driver::find("GuiMainMenu") || findAllByTag(tags::Gui).size() > 1 || gameTime().held()) driver_.back();
}

void RandomPlayer::checkHealth() {
  if (appLog().errorCount() > 0) throw DriveError("an error was logged: " + Driver::state().dump());
  const Handle<MyStore> store = MyStore::Instance();
  // Stocks are judged only once the products are loaded.
  if (!store || !store->productsLoaded()) return;
  const bool owes = std::ranges::any_of(store->_products, [](const auto& product) { return product->stock < 0; });
  if (owes || store->FindCoin()->stock < 0) throw DriveError("a stock fell below 0");
}

}  // namespace trevant
