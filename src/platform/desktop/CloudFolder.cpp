/*
 * Keeps saved games as files in one folder, where the data file alone decides whether a slot
 * exists and the other two files only add to it. Listing picks out the data files and describes
 * each one from its metadata, with fallbacks where that is absent. Reading refuses a save above a
 * size limit, and writing stores the data before the cover and the metadata.
 */
#include "platform/desktop/CloudFolder.h"

#include <algorithm>

#include "platform/desktop/StoredJson.h"

namespace trevant::desktop {
namespace {

constexpr const char* dataSuffix = ".bin";
constexpr const char* metadataSuffix = ".json";
constexpr const char* coverSuffix = ".png";
// 3 << 20 is 3,145,728 bytes. A save of exactly this size is still read.
constexpr std::uintmax_t largestSave = std::uintmax_t{3} << 20U;

WallClock::Instant writeTimeOf(const std::filesystem::path& file) {
  std::error_code failure;
  const auto written = std::filesystem::last_write_time(file, failure);
  if (failure) return wallClock().now();
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::file_clock::to_sys(written));
}

}  // namespace

SavedGame CloudFolder::describe(const std::string& name) const {
  if (!folder_.exists(name + dataSuffix)) return {.name = name};
  const Json metadata = readJson(folder_, name + metadataSuffix);
  return {.name = name,
          .description = metadata["description"].string().value_or(""),
          .playedTime = std::chrono::milliseconds(metadata["playedTime"].integer().value_or(0)),
          .lastModified =
              instantFromJson(metadata["lastModified"]).value_or(writeTimeOf(folder_.root() / (name + dataSuffix)))};
}

std::vector<SavedGame> CloudFolder::list() const {
  std::vector<SavedGame> games;
  for (const std::filesystem::path file : folder_.list("")) {
    if (file.extension() == dataSuffix) games.push_back(describe(file.stem()));
  }
  std::ranges::stable_sort(games, std::greater(), &SavedGame::lastModified);
  return games;
}

std::optional<std::string> CloudFolder::read(const std::string& name) const {
  const std::string file = name + dataSuffix;
  if (!folder_.exists(file)) return "";
  std::error_code unreadable;
  // On an error `file_size` returns the largest value of its type, so a file whose size cannot be
  // found is refused by the same comparison.
  if (std::filesystem::file_size(folder_.root() / file, unreadable) > largestSave) return std::nullopt;
  return folder_.read(file);
}

bool CloudFolder::write(const std::string& name, const SavedGameUpdate& update, const std::string& bytes) const {
  // The data goes first: if it cannot be written, the cover and metadata stay as they were. An
  // empty cover leaves an earlier one in place, and a cover that fails to write does not fail the
  // save.
  if (!folder_.write(name + dataSuffix, bytes)) return false;
  if (!update.coverPng.empty()) folder_.write(name + coverSuffix, update.coverPng);
  return writeJson(folder_, name + metadataSuffix,
                   Json()
                       .set("description", update.description)
                       .set("playedTime", std::int64_t{update.playedTime.count()})
                       .set("lastModified", instantToJson(wallClock().now())));
}

void CloudFolder::remove(const std::string& name) const {
  for (const char* suffix : {dataSuffix, metadataSuffix, coverSuffix}) folder_.remove(name + suffix);
}

}  // namespace trevant::desktop
