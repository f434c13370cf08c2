#pragma once

#include <filesystem>
#include <memory>

#include "engine/Application.h"

namespace trevant {

struct LaunchOptions {
  ApplicationOptions application;
  /// Empty: every setting has its built-in default.
  std::filesystem::path settingsFile;
};

/// Reads the settings and starts the engine with the platform and all content, but no scene. Throws `StartError`.
std::unique_ptr<Application> assembleGame(const LaunchOptions& options);
/// The same, with the first scene requested.
std::unique_ptr<Application> launchGame(const LaunchOptions& options);

}  // namespace trevant
