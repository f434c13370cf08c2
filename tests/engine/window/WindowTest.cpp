/*
 * Runs the engine in a real window on a virtual screen and steers that window from outside with
 * xdotool. Each step sends a command and then runs frames until the game shows the effect, since
 * window events arrive with a delay.
 */
#include <cstdlib>
#include <thread>

#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "support/VirtualScreen.h"

namespace trevant {
namespace {

class PauseWatcher final : public Component {
 public:
  bool paused = false;
  void onApplicationPause(bool now) override { paused = now; }
};

class WindowTest : public EngineTest {
 protected:
  WindowTest() {
    // Removes any display of the machine, so the first test finds none and the other uses only the
    // screen it creates.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    options.title = "Window test";
    options.size = {270, 480};
    options.video = VideoOutput::window;
  }
  // Left empty so that each test calls `launch` itself, after `screen` exists or in order to see
  // the start fail.
  void SetUp() override {}

  /// Has xdotool act on the window, and runs frames until `done`.
  bool after(std::string_view commands, const std::function<bool()>& done) {
    // The commands either continue this xdotool call, acting on the window just found, or begin
    // with `&&` and start another. A failing command ends the wait at once.
    if (std::system(fmt::format("xdotool search --name '{}' >/dev/null {}", options.title, commands).c_str()) != 0)
      return false;
    // A thousand tries with pauses of 10 milliseconds give the window at least ten seconds or so.
    for (int tries = 0; tries < 1000; ++tries) {
      frames(1);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::optional<VirtualScreen> screen;
};

TEST_F(WindowTest, WithoutADisplayTheStartFailsWithAReason) {
  EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<StartError>(testing::HasSubstr("no display")));
}

TEST_F(WindowTest, ItFeedsSizeMouseKeysAndFocusToTheGame) {
  screen.emplace();
  launch();
  const auto& watcher = createObject("Watcher").add<PauseWatcher>();
  const auto touching = [](TouchPhase phase) {
    return !input().touches().empty() && input().touches()[0].phase == phase;
  };
  app->draw();
  EXPECT_EQ(display().size, IVec2(270, 480));

  EXPECT_TRUE(after("windowsize 700 400 windowfocus", [] { return display().size == IVec2(300, 400); }));
  app->draw();
  ASSERT_TRUE(
      after("mousemove --window %1 250 100 && xdotool mousedown 1", [&] { return touching(TouchPhase::began); }));
  // The 300 wide picture is centred in 700, leaving bars of 200, so x is 250 - 200 = 50. Heights
  // count from the bottom: 400 - 100 = 300.
  EXPECT_LT(glm::distance(input().touches()[0].position, Vec2(50, 300)), 1) << "measured from the left bar's edge";
  EXPECT_TRUE(after("&& xdotool mouseup 1", [&] { return touching(TouchPhase::ended); }));
  EXPECT_TRUE(after("&& xdotool key Escape", [] { return input().released(Key::back); }));

  EXPECT_TRUE(after("windowunmap", [&] { return watcher.paused; }));
  EXPECT_TRUE(after("windowmap --sync windowfocus", [&] { return !watcher.paused; }));
}

}  // namespace
}  // namespace trevant
