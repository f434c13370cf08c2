/*
 * Starts, steps and quits the engine for a test, in frames of a fixed length on a virtual clock.
 * `quit` stores the wall clock in the options, so the next `launch` goes on from that time.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "drive/Driver.h"

namespace trevant {

TempDir::TempDir() {
  // mkdtemp replaces the X's in place, so afterwards the string holds the real path.
  std::string pattern = std::filesystem::temp_directory_path() / "trevant-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() {
  options.dataDir = folder.path() / "data";
  options.seed = 1;
  options.virtualClockStart = Driver::clockStart;
}

void EngineTest::launch() {
  quit();
  app = createApplication();
}

void EngineTest::quit() {
  if (!app) return;
  options.virtualClockStart = wallClock().now();
  if (!errorsExpected_) {
    EXPECT_EQ(appLog().errorCount(), 0) << "the error lines are printed above";
  }
  app.reset();
}

std::unique_ptr<Application> EngineTest::createApplication() { return std::make_unique<Application>(options); }

void EngineTest::frames(int count) {
  for (int i = 0; i < count; ++i) app->advance(frameSeconds);
}

void EngineTest::seconds(double realSeconds) { frames(roundHalfEven(realSeconds / frameSeconds)); }

// The limit counts frame time: 60 seconds are about 3600 frames. A condition that already holds
// runs none.
bool EngineTest::runUntil(const std::function<bool()>& done, double limit) {
  Driver driver;
  for (double passed = 0; !done(); passed += frameSeconds) {
    if (passed >= limit) return false;
    driver.frame();
  }
  return true;
}

}  // namespace trevant
