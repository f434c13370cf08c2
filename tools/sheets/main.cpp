/*
 * Turns the command line into PNG files: the first argument is the folder, the others name sheets,
 * and no names means the whole table. Every name is looked up before anything is drawn, so one
 * unknown name ends the run with the usage text and no files. Each sheet gets an application and a
 * studio of its own. The exit code is 0 on success, 1 after an exception and 2 for bad usage.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "app/GameApp.h"
#include "drive/Driver.h"
#include "engine/io/Files.h"
#include "sheets/Sheets.h"

namespace trevant::sheets {
namespace {

constexpr int badUsage = 2;

int usage() {
  fmt::print(stderr, "Usage: trevant-sheets FOLDER [SHEET...]\nDraws the art sheets as PNG files. The sheets are:\n");
  for (const Sheet& sheet : all) fmt::print(stderr, "  {}\n", sheet.name);
  return badUsage;
}

Picture take(const Sheet& sheet, const std::filesystem::path& dataDir) {
  const LaunchOptions options{.application = {.dataDir = dataDir,
                                              .size = sheet.cellSize,
                                              .video = VideoOutput::offscreen,
                                              .virtualClockStart = Driver::clockStart}};
  // Declared before the studio so that it is destroyed after it, since the studio holds handles to
  // objects in its world.
  const auto game = sheet.played ? launchGame(options) : assembleGame(options);
  Studio studio;
  if (!sheet.played) studio.addCamera();
  sheet.take(studio);
  return studio.sheet(sheet.columns);
}

void write(const Sheet& sheet, const std::filesystem::path& folder) {
  // The process number keeps two runs into one folder apart. Removing the data after each sheet
  // lets the next start without it.
  const auto dataDir = folder / fmt::format(".data-{}", getpid());
  const auto file = folder / fmt::format("{}.png", sheet.name);
  const Picture picture = take(sheet, dataDir);
  std::filesystem::remove_all(dataDir);
  if (!writeFile(file, encodePng(picture))) throw std::runtime_error("Cannot write " + file.string());
  fmt::print("{}\n", file.string());
}

int run(const std::vector<std::string_view>& arguments) {
  if (arguments.empty() || arguments.front().starts_with('-')) return usage();
  std::vector<Sheet> chosen;
  for (const std::string_view name : std::span(arguments).subspan(1)) {
    const auto found = std::ranges::find(all, name, &Sheet::name);
    if (found == all.end()) return usage();
    chosen.push_back(*found);
  }
  if (chosen.empty()) chosen.assign(all.begin(), all.end());
  for (const Sheet& sheet : chosen) write(sheet, arguments.front());
  return 0;
}

}  // namespace
}  // namespace trevant::sheets

int main(int count, char** values) {
  try {
    // Skips the program's own name; with no further arguments the list is empty and `run` prints
    // the usage.
    return trevant::sheets::run({values + 1, values + count});
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
