/*
 * Wraps folder access and JSON conversion so that bad or missing data turns into a plain fallback
 * value which callers can use without checking for errors first.
 */
#include "platform/desktop/StoredJson.h"

#include "engine/core/Log.h"

namespace trevant::desktop {
namespace {

constexpr WallClock::Instant latestInstant = std::chrono::sys_days(std::chrono::year(9999) / 1 / 1);

}  // namespace

Json readJson(const Folder& folder, std::string_view path) {
  return Json::parse(folder.read(path).value_or("")).value_or(Json());
}

bool writeJson(const Folder& folder, std::string_view path, const Json& value) {
  const bool written = folder.write(path, value.dump());
  if (!written) logWarning("Could not write {}", path);
  return written;
}

// Gives a copy, so a caller may loop over it after the passed value is gone.
Json::Members membersOf(const Json& value) { return value.members() != nullptr ? *value.members() : Json::Members(); }

Json instantToJson(WallClock::Instant instant) { return std::int64_t{instant.time_since_epoch().count()}; }

std::optional<WallClock::Instant> instantFromJson(const Json& value) {
  // Anything but an integer becomes -1, which the next check rejects, while 0 stays a valid
  // instant.
  const std::chrono::milliseconds sinceEpoch(value.integer().value_or(-1));
  if (sinceEpoch.count() < 0 || sinceEpoch > latestInstant.time_since_epoch()) return std::nullopt;
  return WallClock::Instant(sinceEpoch);
}

}  // namespace trevant::desktop
