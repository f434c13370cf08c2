#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Application.h"
#include "engine/scene/Scene.h"

namespace trevant {

/// A fresh folder that goes with the object.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The project's root, for tests that read its files.
std::filesystem::path sourceDir();

/// A running engine with an empty world, a virtual clock and a data folder of its own. An error line that the
/// test did not announce with `expectErrors` fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double frameSeconds = 1.0 / 60;

  EngineTest();
  void SetUp() override { launch(); }
  void TearDown() override { quit(); }

  /// Quits, when running, and starts again with `options` on the same data folder and wall clock.
  void launch();
  void quit();
  virtual std::unique_ptr<Application> createApplication();
  void expectErrors() { errorsExpected_ = true; }

  void frames(int count);
  void seconds(double realSeconds);
  /// Runs frames until `done`; false when `limit` seconds passed first. Waits for HTTP requests in flight.
  bool runUntil(const std::function<bool()>& done, double limit = 60);

  TempDir folder;
  ApplicationOptions options;
  std::unique_ptr<Application> app;

 private:
  bool errorsExpected_ = false;
};

}  // namespace trevant
