#pragma once

#include <string>

#include "engine/core/WallClock.h"

namespace trevant {

/// In local time: "09-03-2024", and "2024-03-09 17:05:00".
std::string dateText(WallClock::Instant instant);
std::string dateAndTimeText(WallClock::Instant instant);

}  // namespace trevant
