/*
 * Visits the stops of a tour through the game's screens in one display size and language, and lays
 * their pictures onto numbered PNG sheets. The arguments are checked first, then takeSheets picks
 * the stops, visit launches a game for each and returns its picture, and writePage joins up to
 * twelve into a sheet. Faults of the layout are printed to standard error and counted across the
 * stops. The exit status is 0 without faults, 1 with faults or after an exception, and 2 for bad
 * usage.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/GameApp.h"
#include "drive/Driver.h"
#include "drive/ScreenTour.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr int badUsage = 2;
constexpr int bestScore = 12'480;
constexpr std::size_t columns = 6;
constexpr std::size_t cellsOnAPage = 2 * columns;
constexpr int gap = 8;
/// A wider picture goes onto the sheet at half its size.
constexpr int widestCell = 800;

struct Request {
  std::filesystem::path folder;
  IVec2 size{};
  std::string language;
  /// None is the whole tour.
  std::vector<std::string> stops;

  std::string label() const { return fmt::format("{}x{}-{}", size.x, size.y, language); }
};

// Each new pixel is the mean of a block of two by two. An odd last row or column is dropped: 801
// by 601 gives 400 by 300.
Picture halved(const Picture& picture) {
  Picture half{.size = picture.size / 2};
  for (int y = 0; y < 2 * half.size.y; y += 2) {
    for (int x = 0; x < 2 * half.size.x; x += 2) {
      const Vec4 sum = Vec4(picture.at(x, y)) + Vec4(picture.at(x + 1, y)) + Vec4(picture.at(x, y + 1)) +
                       Vec4(picture.at(x + 1, y + 1));
      half.pixels.emplace_back(sum / 4.0F);
    }
  }
  return half;
}

/// Each stop is a launch of its own, so that none depends on another.
Picture visit(const TourStop& stop, const Request& request, int& faultCount) {
  // The process id keeps two runs that share an output folder out of each other's saved data.
  const auto dataDir = request.folder / fmt::format(".data-{}", getpid());
  std::filesystem::remove_all(dataDir);
  auto game = launchGame({.application = {.dataDir = dataDir,
                                          .size = request.size,
                                          .video = VideoOutput::offscreen,
                                          .virtualClockStart = Driver::clockStart}});
  // The language and the saved player must be in place before the way to the main menu begins.
  device().language = request.language;
  saveSeasonedPlayer(bestScore);
  Driver driver;
  reachMainMenu(driver);
  stop.reach(driver);
  for (const std::string& fault : layoutFaults()) {
    fmt::print(stderr, "{} {}: {}\n", request.label(), stop.name, fault);
    ++faultCount;
  }
  const Picture picture = graphics().capture();
  // The capture needs the living game, and the game must end before the folder it saves to is
  // removed.
  game.reset();
  std::filesystem::remove_all(dataDir);
  return picture.size.x > widestCell ? halved(picture) : picture;
}

void writePage(const std::vector<Picture>& cells, const std::filesystem::path& file) {
  // The first cell sets the pitch for the whole page, so `cells` must not be empty and its
  // pictures should share one size.
  const IVec2 pitch = cells.front().size + gap;
  // The rows round up: 8 cells take 6 columns and (8 + 5) / 6 = 2 rows. The last gap closes the
  // right and bottom edges, so six cells 540 wide need 6 * 548 + 8 = 3296.
  const IVec2 size = pitch * IVec2(std::min(columns, cells.size()), (cells.size() + columns - 1) / columns) + gap;
  Texture page(Picture{size, std::vector(static_cast<std::size_t>(size.x) * size.y, Pixel(24, 30, 54, 255))});
  for (std::size_t i = 0; i < cells.size(); ++i) page.write(pitch * IVec2(i % columns, i / columns) + gap, cells[i]);
  if (!writeFile(file, encodePng(page.picture()))) throw std::runtime_error("Cannot write " + file.string());
  fmt::print("{}\n", file.string());
}

int takeSheets(const Request& request) {
  std::vector<TourStop> stops = screenTour();
  std::erase_if(stops, [&](const TourStop& stop) {
    return !request.stops.empty() && std::ranges::count(request.stops, stop.name) == 0;
  });
  int faultCount = 0;
  std::vector<Picture> cells;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    cells.push_back(visit(stops[i], request, faultCount));
    // A page is written when it is full or when the stops run out. With 14 stops that happens at i
    // = 11 and i = 13, which number the pages 1 and 2. The exchange leaves `cells` empty for the
    // next page.
    if (cells.size() < cellsOnAPage && i + 1 < stops.size()) continue;
    writePage(std::exchange(cells, {}),
              request.folder / fmt::format("{}-{}.png", request.label(), i / cellsOnAPage + 1));
  }
  return faultCount == 0 ? 0 : 1;
}

int usage() {
  fmt::print(stderr,
             "Usage: trevant-screens FOLDER WIDTHxHEIGHT LANGUAGE [STOP...]\n"
             "Draws the screens onto sheets and reports faults of their layout. The stops are:\n");
  for (const TourStop& stop : screenTour()) fmt::print(stderr, "  {}\n", stop.name);
  return badUsage;
}

int run(const std::vector<std::string>& arguments) {
  if (arguments.size() < 3) return usage();
  Request request{.folder = arguments[0], .language = arguments[2], .stops = {arguments.begin() + 3, arguments.end()}};
  // Both numbers must be read for a result of 2. In "12000x500" the first stops after four digits,
  // the next character is not an x, and the size is refused.
  const bool sized = std::sscanf(arguments[1].c_str(), "%4dx%4d", &request.size.x, &request.size.y) == 2;
  // One unknown name refuses the whole call, so a misspelt stop is not silently left out of the
  // sheets.
  const bool known = std::ranges::all_of(request.stops, [](const std::string& name) {
    return std::ranges::count(screenTour(), name, &TourStop::name) > 0;
  });
  return sized && known && request.size.x > 0 && request.size.y > 0 ? takeSheets(request) : usage();
}

}  // namespace
}  // namespace trevant

int main(int count, char** values) {
  try {
    return trevant::run({values + 1, values + count});
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
