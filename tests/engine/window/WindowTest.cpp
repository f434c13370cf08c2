#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

/// An X server of its own, which is this process's display for as long as it lives.
class VirtualScreen {
 public:
  VirtualScreen() : server_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null", "r")) {
    int number = 0;
    if (std::fscanf(server_, "%d %d", &process_, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  }
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;
  ~VirtualScreen() {
    kill(process_, SIGTERM);
    pclose(server_);
  }

 private:
  FILE* server_;
  pid_t process_ = 0;
};

class PauseWatcher final : public Component {
 public:
  bool paused = false;
  void onApplicationPause(bool now) override { paused = now; }
};

class WindowTest : public EngineTest {
 protected:
  WindowTest() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    options.title = "Window test";
    options.size = {270, 480};
    options.video = VideoOutput::window;
  }
  void SetUp() override {}

  /// Has xdotool act on the window, and runs frames until `done`.
  bool after(std::string_view commands, const std::function<bool()>& done) {
    if (std::system(fmt::format("xdotool search --name '{}' >/dev/null {}", options.title, commands).c_str()) != 0)
      return false;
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
  EXPECT_LT(glm::distance(input().touches()[0].position, Vec2(50, 300)), 1) << "measured from the left bar's edge";
  EXPECT_TRUE(after("&& xdotool mouseup 1", [&] { return touching(TouchPhase::ended); }));
  EXPECT_TRUE(after("&& xdotool key Escape", [] { return input().released(Key::back); }));

  EXPECT_TRUE(after("windowunmap", [&] { return watcher.paused; }));
  EXPECT_TRUE(after("windowmap --sync windowfocus", [&] { return !watcher.paused; }));
}

}  // namespace
}  // namespace trevant
