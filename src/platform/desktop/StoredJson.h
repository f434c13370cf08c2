#pragma once

#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace trevant::desktop {

/// A null value when the file is missing or damaged.
Json readJson(const Folder& folder, std::string_view path);
/// A failure is a warning line.
bool writeJson(const Folder& folder, std::string_view path, const Json& value);

/// The members of an object; none for any other value.
Json::Members membersOf(const Json& value);

/// Instants are stored as milliseconds since 1970; one outside the years up to 9999 reads as none.
Json instantToJson(WallClock::Instant instant);
std::optional<WallClock::Instant> instantFromJson(const Json& value);

}  // namespace trevant::desktop
