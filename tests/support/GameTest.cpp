/*
 * Writes the test's settings text to a file in its own folder, and starts from it either the
 * assembled content alone or the whole launched game.
 */
#include "support/GameTest.h"

#include "app/GameApp.h"
#include "engine/io/Files.h"

namespace trevant {

LaunchOptions ContentTest::launchOptions() const {
  const std::filesystem::path settingsFile = folder.path() / "settings.json";
  if (readFile(settingsFile) != settings) {
    EXPECT_TRUE(writeFile(settingsFile, settings));
  }
  return {options, settingsFile};
}

std::unique_ptr<Application> ContentTest::createApplication() { return assembleGame(launchOptions()); }

std::unique_ptr<Application> GameTest::createApplication() { return launchGame(launchOptions()); }

}  // namespace trevant
