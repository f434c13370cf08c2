/*
 * Checks the singleton rules and the two logging helpers against the engine's log. A singleton is
 * created on first use and outlives a scene change, but once destroyed it stays gone until the
 * next launch.
 */
#include "engine/scene/Scenes.h"
#include "game/progress/base/Debug2.h"
#include "game/progress/base/Logger.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

using Pellonix::Logger;
using Base = EngineTest;

TEST_F(Base, ASingletonIsCreatedOnceSurvivesScenesAndNeverComesBack) {
  const Handle<Logger> logger = Logger::Instance();
  EXPECT_EQ(logger->object().name(), "(singleton) Pellonix.Logger");
  scenes().define("Next", [](Object& /*scene*/) {});
  scenes().load("Next");
  frames(1);
  EXPECT_EQ(Logger::Instance(), logger);

  destroy(logger->object());
  frames(1);
  // Instance gives an empty handle and logs a line instead of creating a second logger.
  EXPECT_FALSE(Logger::Instance());
  EXPECT_EQ(appLog().count("[Singleton] Instance 'Pellonix.Logger' already destroyed"), 1);
  launch();
  EXPECT_TRUE(Logger::Instance());
}

TEST_F(Base, OfTwoSingletonsTheFirstIsUsedWithAnError) {
  expectErrors();
  const Handle<Logger> first = createObject("First").add<Logger>();
  createObject("Second").add<Logger>();
  EXPECT_EQ(Logger::Instance(), first);
  EXPECT_EQ(appLog().errorCount(), 1);
}

TEST_F(Base, TheLoggerTagsItsLinesAndCanBeSilenced) {
  Pellonix::log("GameLauncher", "hello", Pellonix::logType::warning);
  constexpr auto unknownType = static_cast<Pellonix::logType>(3);
  Pellonix::log("GameLauncher", "of no type", unknownType);
  Logger::Instance()->debug = false;
  Pellonix::log("GameLauncher", "unheard", Pellonix::logType::error);
  // Still the first line, so the unknown type and the silenced logger wrote nothing.
  EXPECT_EQ(appLog().recent().back().text, ": GameLauncher - hello");
  EXPECT_EQ(appLog().recent().back().level, LogLevel::warning);
}

TEST_F(Base, TheDebugLogRecordsOnlyOnceActivated) {
  using DebugWrapper::Debug2;
  Debug2::Log("lost");
  Debug2::ActivateLog();
  Debug2::Log("a");
  Debug2::Log(5);
  Debug2::LogWarning(2.5F);
  // Warnings go to the engine's log but not into this text. A line break precedes each entry,
  // while Clear leaves its own name as the new first line.
  EXPECT_EQ(Debug2::getLog(), "\na\n5");
  EXPECT_EQ(appLog().recent().back().text, "2.5");
  Debug2::Clear();
  Debug2::Log("b");
  EXPECT_EQ(Debug2::getLog(), "Clear()\nb");
}

}  // namespace
}  // namespace trevant
