/*
 * Launches the game on a temporary data folder, drives it by script or bot, and returns the
 * results as named numbers. Two of the measurements time the start-up alone, while the long run
 * hooks a recorder into the driver's frame callbacks before the bot takes over. The recorder then
 * sorts frame costs, object counts and memory into an early and a late stretch by the player's z.
 * The figures are worked out before the recorder, driver and game go out of scope, in that order.
 */
#include "Measurements.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "app/GameApp.h"
#include "drive/Bot.h"
#include "engine/io/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "game/run/Common.h"
#include "game/run/Game.h"

namespace trevant::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view toTheMenu = "tap Continue\nuntil GuiMainMenu";

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A line of the process's status, such as "VmRSS:", in megabytes.
double megabytes(std::string_view key) {
  // The file gives these sizes in kB, so a value of 51200 comes back as 50. A missing key ends the
  // loop and gives 0.
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == key && status >> kilobytes) return kilobytes / 1024;
  }
  return 0;
}

// Takes its own copy because nth_element reorders it. The index is rounded down: of 10 values, a
// share of 0.5 gives 4.5 and so the fifth smallest.
double percentile(std::vector<float> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, at);
  return *at;
}

/// The game on a data folder that goes with it.
class Launch {
 public:
  // The process id in the name keeps simultaneous benchmarks apart. folder_ has to be declared
  // before game_, whose launch reads it.
  explicit Launch(VideoOutput video)
      : folder_(std::filesystem::temp_directory_path() / fmt::format("trevant-bench-{}", getpid())),
        game_(launchGame({{.dataDir = folder_, .seed = 1, .video = video, .virtualClockStart = Driver::clockStart}})) {}
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;
  ~Launch() {
    // The game must be gone before its data folder is deleted, so it is not left to the member
    // destructors, which run too late.
    game_.reset();
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Application> game_;
};

/// What was seen along one stretch of a run.
struct Stretch {
  std::vector<float> milliseconds;
  std::vector<float> objects;
  double memory = 0;
};

class RunRecorder {
 public:
  // The late stretch is the last 8,000 units, from z 92,000 in a run of 100,000. The callbacks
  // hold this recorder's address, so it must stay alive and in place while the driver runs frames.
  RunRecorder(Driver& driver, float distance) : lateFrom_(distance - stretchLength) {
    driver.beforeFrame = [this] { begun_ = Clock::now(); };
    driver.afterFrame = [this] { record(); };
  }

  Figures figures() const {
    return {{"frameMedianMs", percentile(whole_, 0.5)},
            {"frameSlowestPerMilleMs", percentile(whole_, 0.999)},
            {"drawListMedianMs", percentile(drawLists_, 0.5)},
            {"frameGrowth", percentile(late_.milliseconds, 0.5) / percentile(early_.milliseconds, 0.5)},
            {"objectsEarly", percentile(early_.objects, 0.5)},
            {"objectsLate", percentile(late_.objects, 0.5)},
            {"memoryEarlyMB", early_.memory},
            {"memoryLateMB", late_.memory},
            {"memoryPeakMB", megabytes("VmHWM:")},
            {"drawCalls", most_.drawCalls},
            {"triangles", most_.triangles}};
  }

 private:
  /// About one cycle of streets, so that both stretches see every district.
  static constexpr float stretchLength = 8000;
  // Centres the early stretch on z 15,000: from 11,000 up to, but not including, 19,000.
  static constexpr float earlyFrom = 15000 - stretchLength / 2;
  static constexpr int framesBetweenLooks = 10;

  void record() {
    // Read before any bookkeeping, so that the recorder's own work is not counted as part of the
    // frame.
    const auto cost = static_cast<float>(secondsSince(begun_) * 1000);
    whole_.push_back(cost);
    const float z = Game::Instance()->getPlayer()->position().z;
    // The late stretch is tested first, so where a short run makes the two overlap, a frame counts
    // as late.
    Stretch* stretch = z >= lateFrom_ ? &late_ : (z >= earlyFrom && z < earlyFrom + stretchLength ? &early_ : nullptr);
    if (stretch != nullptr) stretch->milliseconds.push_back(cost);
    if (gameTime().frame() % framesBetweenLooks == 0) look(stretch);
  }

  // Timed apart from the frame, whose cost is already stored. Object counts pile up for a median,
  // but memory is overwritten, so the last look in a stretch decides.
  void look(Stretch* stretch) {
    const Clock::time_point begun = Clock::now();
    const DrawStats drawn = graphics().measure();
    drawLists_.push_back(static_cast<float>(secondsSince(begun) * 1000));
    // The two maxima are kept separately and may come from different frames.
    most_ = {std::max(most_.drawCalls, drawn.drawCalls), std::max(most_.triangles, drawn.triangles)};
    if (stretch == nullptr) return;
    stretch->objects.push_back(static_cast<float>(world().objectCount()));
    stretch->memory = megabytes("VmRSS:");
  }

  float lateFrom_;
  Clock::time_point begun_;
  std::vector<float> whole_;
  std::vector<float> drawLists_;
  Stretch early_;
  Stretch late_;
  DrawStats most_;
};

}  // namespace

Figures firstFrame() {
  // Started before the launch, so the figure covers the whole start-up and not just the frame.
  const Clock::time_point start = Clock::now();
  const Launch launch(VideoOutput::offscreen);
  Driver().frame();
  graphics().capture();
  return {{"firstFrameSeconds", secondsSince(start)}};
}

Figures mainMenu() {
  const Launch launch(VideoOutput::none);
  Driver().runScript(toTheMenu);
  // std::clock counts processor time for the whole process, including whatever ran before this
  // function.
  return {{"menuProcessorSeconds", static_cast<double>(std::clock()) / CLOCKS_PER_SEC}};
}

Figures longRun(float distance) {
  const Launch launch(VideoOutput::none);
  // A player past the first runs, whose streets lead through every district.
  prefs().setInt(Common::keyTutorialFinished, 1);
  prefs().setInt("BestScore", 0);
  prefs().setInt("VsGame", 2);
  Driver driver;
  driver.runScript(toTheMenu);
  driver.runScript("tap Play\nuntil GuiHud");
  // Made only after the scripts have finished, so that menu frames stay out of the medians.
  RunRecorder recorder(driver, distance);
  Bot(driver).playTo(distance);
  return recorder.figures();
}

}  // namespace trevant::bench
