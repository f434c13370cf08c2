#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Slots.h"
#include "engine/core/System.h"
#include "engine/core/WallClock.h"

namespace trevant {

class SlotTable;

enum class VideoOutput { window, offscreen, none };
enum class AudioOutput { device, loopback, none };

struct ApplicationOptions {
  std::string title;
  std::filesystem::path dataDir;
  std::uint64_t seed = 0;
  IVec2 size{540, 960};
  VideoOutput video = VideoOutput::none;
  AudioOutput audio = AudioOutput::none;
  /// When set, the wall clock starts here and moves with the frames.
  std::optional<WallClock::Instant> virtualClockStart;
  bool verbose = false;
};

/// Why the application cannot start, in one line for the player.
class StartError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The running engine. One exists at a time; destroying it quits in good order.
class Application {
 public:
  /// Throws `StartError`.
  explicit Application(const ApplicationOptions& options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// Adds a system that takes its turns after those installed before it, and provides it as `service<T>()`.
  template <std::derived_from<System> T, class... Arguments>
  T& install(Arguments&&... arguments) {
    T& system = provide(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    systems_.push_back(&system);
    return system;
  }

  /// Runs one frame that took `realSeconds`, up to but not including drawing.
  void advance(double realSeconds);
  /// Draws and shows the frame; nothing without a video output.
  void draw();
  /// Runs frames in real time until the application quits.
  void run();

  /// Tells every component that the application went to the background or came back.
  void setPaused(bool paused);
  /// Ends `run` after this frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void installEngine(const ApplicationOptions& options);
  void runFixedSteps();
  void eachSystem(void (System::*turn)());

  std::unique_ptr<SlotTable> slots_;
  std::vector<System*> systems_;
  bool paused_ = false;
  bool quitRequested_ = false;
};

Application& application();

}  // namespace trevant
