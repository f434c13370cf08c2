/*
 * Converts experiments to text and back in two independent layers. The batch layer only adds and
 * removes the braces around each text; the other layer reads and writes the fields inside, so a
 * caller passes each batch entry on to it. Reading cuts the text at the marks between entries,
 * then each entry between key and value, and readEntry sends the value to its field.
 */
#include "game/crosspromotion/experiments/ExperimentSerializers.h"

#include <fmt/core.h>

#include "game/crosspromotion/Pieces.h"

namespace trevant::LumoraExperiments {
namespace {

constexpr std::string_view iconMark = "iconurl";
constexpr std::size_t none = std::string::npos;

std::vector<std::string> filledPieces(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces = splitAt(text, separator);
  std::erase(pieces, "");
  return pieces;
}

// Picks year, month, day and time by their fixed places in timeText's result; seconds are dropped.
std::string dateText(LocalTime time) {
  const std::string text = timeText(time);
  return fmt::format("{}/{}/{} {}", text.substr(8, 2), text.substr(5, 2), text.substr(0, 4), text.substr(11, 5));
}

bool readDate(std::string_view text, LocalTime& date) {
  // Only the length of this pattern is used.
  constexpr std::string_view form = "dd/MM/yyyy HH:mm";
  if (text.size() != form.size() || text[2] != '/' || text[5] != '/') return false;
  // "31/12/2026 23:59" becomes "2026-12-31 23:59:00"; the piece from place 10 brings its own
  // space.
  const auto read =
      parseTime(fmt::format("{}-{}-{}{}:00", text.substr(6, 4), text.substr(3, 2), text.substr(0, 2), text.substr(10)));
  // After a failure the date keeps its former value.
  date = read.value_or(date);
  return read.has_value();
}

bool readSorting(std::string_view text, Experiment& experiment) {
  // Text without a number becomes -1, which is neither sorting and is refused below.
  const auto sorting = static_cast<IconSorting>(numberIn(text).value_or(-1));
  if (sorting != IconSorting::None && sorting != IconSorting::Random) return false;
  experiment.setIconSortType(sorting);
  return true;
}

bool readEntry(std::string key, std::string value, Experiment& experiment) {
  // Splitting leaves the outermost quotes: `"expid":"7","iconsort":"0"` gives `"expid":"7` and
  // `iconsort":"0"`, so the first key and the last value still carry one.
  std::erase(key, '"');
  std::erase(value, '"');
  if (key == "startdate") return readDate(value, experiment.startDate);
  if (key == "enddate") return readDate(value, experiment.endDate);
  if (key == "iconsort") return readSorting(value, experiment);
  if (key == "expid") {
    experiment.experimentId = std::move(value);
  } else if (const std::size_t mark = key.find(iconMark); mark != none) {
    // The key `iconurlred` stores its address under `red`. Keys that match nothing are ignored,
    // not refused.
    put(experiment.iconUrls, key.erase(mark, iconMark.size()), std::move(value));
  }
  return true;
}

}  // namespace

std::string KVOExperimentSerializer::Serialize() const {
  std::string text = fmt::format(R"("expid":"{}","startdate":"{}","enddate":"{}","iconsort":"{}")",
                                 experiment.experimentId, dateText(experiment.startDate), dateText(experiment.endDate),
                                 static_cast<int>(experiment.iconSortType()));
  for (const auto& [key, url] : experiment.iconUrls) text += fmt::format(R"(,"{}{}":"{}")", iconMark, key, url);
  return text;
}

bool KVOExperimentSerializer::Deserialize(std::string_view data) {
  // Reading into a copy leaves the experiment untouched when an entry is refused.
  Experiment read = experiment;
  for (const std::string& entry : filledPieces(data, R"(",")")) {
    const std::vector<std::string> parts = splitAt(entry, R"(":")");
    // Entries that do not split into exactly two parts are passed over.
    if (parts.size() == 2 && !readEntry(parts[0], parts[1], read)) return false;
  }
  // New icons were appended at the end, perhaps after the sorting was set, so they need ordering
  // now. A replaced address keeps its place and needs none.
  if (read.iconUrls.size() != experiment.iconUrls.size()) read.SortIconList();
  experiment = std::move(read);
  return true;
}

std::string ExperimentBatchSerializer::Serialize() const {
  std::string text;
  for (const std::string& experiment : batch) text += fmt::format("{}{{{}}}", text.empty() ? "" : ",", experiment);
  return text;
}

bool ExperimentBatchSerializer::Deserialize(std::string_view data) {
  // `{a},{b}` splits into `{a` and `b}`; the loop then takes off the brace left at either end.
  batch = filledPieces(data, "},{");
  for (std::string& text : batch) {
    if (const std::size_t opening = text.find('{'); opening != none) text.erase(opening, 1);
    if (const std::size_t closing = text.rfind('}'); closing != none) text.erase(closing, 1);
  }
  return true;
}

int ExperimentBatchSerializer::GetBatchSize(std::string_view data) {
  return static_cast<int>(filledPieces(data, "},{").size());
}

}  // namespace trevant::LumoraExperiments
