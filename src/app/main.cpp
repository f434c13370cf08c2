/*
 * Starts the game from the command line. Default options come from the environment, the parsed
 * arguments overwrite them, and the result is launched and run. Bad usage and a failed start have
 * exit codes of their own.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/GameApp.h"

using namespace trevant;

namespace {

constexpr int cannotStart = 1;
constexpr int badUsage = 2;

/// The game's folder under an XDG base directory.
std::filesystem::path userFolder(const char* variable, const char* underHome) {
  // Only an absolute path counts, so "/data" gives "/data/trevant". Anything else falls back to
  // the folder under HOME, or under the current directory when HOME is unset.
  const char* base = std::getenv(variable);
  if (base != nullptr && *base == '/') return std::filesystem::path(base) / "trevant";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / underHome / "trevant";
}

LaunchOptions defaultOptions() {
  LaunchOptions options{.application = {.title = "Trevant",
                                        .dataDir = userFolder("XDG_DATA_HOME", ".local/share"),
                                        .seed = std::random_device()(),
                                        .video = VideoOutput::window,
                                        .audio = AudioOutput::device}};
  const auto settingsFile = userFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
  // With an error code the check does not throw, and a folder that cannot be read counts as having
  // no settings file. The path then stays empty.
  if (std::error_code ignored; std::filesystem::exists(settingsFile, ignored)) options.settingsFile = settingsFile;
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  // Filled before the options are bound to its fields, so an argument that is not given keeps its
  // default.
  LaunchOptions options = defaultOptions();
  CLI::App line("Trevant: run from the gorilla.");
  line.footer(
      "Drag the mouse or press the arrows to move. Double-click or space rides a hoverboard. Escape goes back.");
  line.add_option("--data-dir", options.application.dataDir, "Folder of the saved data")->capture_default_str();
  line.add_option("--settings", options.settingsFile, "Settings file (default: trevant/settings.json in ~/.config)")
      ->check(CLI::ExistingFile);
  line.add_option("--seed", options.application.seed, "Seed of the random numbers");
  line.add_flag("--verbose", options.application.verbose, "Log information lines too");
  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but with exit code 0.
    return line.exit(error) == 0 ? 0 : badUsage;
  }
  launchGame(options)->run();
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "trevant: " << failure.what() << '\n';
  return cannotStart;
}
