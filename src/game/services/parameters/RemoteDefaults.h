#pragma once

#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace trevant {

/// Every remote parameter with its built-in default.
Json::Members remoteDefaults();

/// The codes of the first two promoted games of the settings.
std::string promotedCodes(std::string_view separator);

}  // namespace trevant
