/*
 * Plays a run in a window of the X server, steered by mouse and key events that xdotool sends from
 * outside. The events reach the game through its ordinary input code, and `act` polls the game's
 * input state until each has arrived. The drag, click and key helpers are built on `act`, so a
 * test's next step starts from input that the game has already seen.
 */
#include <thread>

#include "content/streets/obstacles/Obstacles.h"
#include "drive/ScreenTour.h"
#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "game/gui/afterrun/GuiContinue.h"
#include "support/RunTest.h"
#include "support/VirtualScreen.h"

namespace trevant {
namespace {

using streets::Theme;

/// Plays in a real window, with the X server's mouse and keyboard.
class WindowRunTest : public RunTest {
 protected:
  // xdotool speaks to the X server alone, so the variables that could lead SDL to another video
  // driver are dropped. This has to happen before `SetUp` launches the application.
  WindowRunTest() {
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    options.title = "Run test";
    options.size = {270, 480};
    options.video = VideoOutput::window;
  }

  /// Has xdotool act, and lets the game take it in without much of its time passing.
  void act(const std::string& commands, const std::function<bool()>& arrived) {
    ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0);
    // The event needs real time to arrive, so the loop sleeps for 10 seconds or more in total but
    // spends at most 1000 * 0.001 = 1 second of game time.
    for (int tries = 0; tries < 1000; ++tries) {
      app->advance(0.001);
      if (arrived()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    FAIL() << commands << " did not reach the game";
  }

  // The game counts y from the bottom and X from the top: in a window 480 pixels high, y 200
  // becomes 280.
  std::string moveTo(Vec2 pixel) const {
    const IVec2 at(pixel.x, static_cast<float>(display().size.y) - pixel.y);
    return fmt::format("search --name '{}' windowfocus mousemove --window %1 {} {}", options.title, at.x, at.y);
  }

  // The press must be seen before the pointer moves on, or the game would miss where the drag
  // began. A zero `by` makes a click.
  void dragMouse(Vec2 from, Vec2 by) {
    act(moveTo(from) + " mousedown 1", [] { return !input().touches().empty(); });
    act(moveTo(from + by) + " mouseup 1", [] { return input().touches().empty(); });
    frames(2);
  }

  void click(std::string_view button) {
    driver.waitFor([&] { return Driver::touchPoint(button).has_value(); }, 10, button);
    seconds(0.5);
    app->draw();
    dragMouse(Driver::touchPoint(button).value(), {});
  }

  void press(const std::string& name, Key key) {
    act("keydown " + name, [key] { return input().down(key); });
    act("keyup " + name, [key] { return !input().down(key); });
    frames(2);
  }

  void swerveIntoBuses() {
    const float z = position().z;
    for (const float ahead : {8.0F, 20.0F}) streets::addParked(obstacles(), Theme::town, {3, 0, z + ahead}, 0);
    runTo(z + 5);
    press("Right", Key::right);
    seconds(2);
  }

  VirtualScreen screen;
};

TEST_F(WindowRunTest, ARunIsSteeredLostContinuedAndRestarted) {
  saveSeasonedPlayer(1000);
  reachMainMenu(driver);
  useBareStreets();
  game().Init();
  click("Play");
  play("until GuiHud");

  dragMouse({135, 200}, {-80, 0});
  seconds(1);
  EXPECT_LT(position().x, -3);
  press("Right", Key::right);
  press("Up", Key::up);
  seconds(0.3);
  EXPECT_GT(position().y, 1);
  press("space", Key::space);
  EXPECT_GT(game().getBoardTimer(), 0);
  game().restartPowerUps();

  // The drag to the left and the Right key cancel out, so the runner is back at x 0, in the path
  // of this bus.
  streets::addOncoming(obstacles(), Theme::town, {0, 0, position().z + 60}, streets::busLength, 20);
  awaitState(eGameState::lose);
  EXPECT_TRUE(player().FrontMovilBusCollided);
  click("ReviveOnClick");
  play("until GuiHud\nwait 1");

  // The same swerve has two outcomes: after the first the run goes on, and the second ends it
  // without a frontal collision.
  swerveIntoBuses();
  EXPECT_EQ(game().GameState, eGameState::play);
  swerveIntoBuses();
  EXPECT_TRUE(player().Atrapado && !player().FrontCollided);
  // The offer ends with its countdown, which the back key hurries.
  play("until GuiContinue");
  press("Escape", Key::back);
  EXPECT_LT(findOfType<GuiContinue>()->secondsLeft(), 7);
  play("gone GuiContinue 8");
  click("Restart");
  play("until GuiHud\nwait 1");
  EXPECT_EQ(game().RunCount, 1);
  EXPECT_LT(position().z, 20);
}

}  // namespace
}  // namespace trevant
