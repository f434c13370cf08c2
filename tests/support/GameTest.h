#pragma once

#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace trevant {

/// The engine with the desktop platform and all content, but no scene: for a manager or a template on its own.
class ContentTest : public EngineTest {
 protected:
  std::unique_ptr<Application> createApplication() override;

  LaunchOptions launchOptions() const;

  /// The text of the settings file; counts from the next `launch`.
  std::string settings = "{}";
  /// Acts on the running game as a player does.
  Driver driver;
};

/// The whole game from its first scene. Nothing runs before the test's first frame, so it can still write saved values.
class GameTest : public ContentTest {
 protected:
  std::unique_ptr<Application> createApplication() override;

  /// Runs driver commands, one a line; a failed one throws and so ends the test.
  void play(std::string_view script) { driver.runScript(script); }
};

}  // namespace trevant
