#pragma once

#include <map>
#include <string>

#include "content/sounds/Tape.h"

namespace trevant::sounds {

/// Every effect by name, mastered. The peaks leave room for the music and for each other: what comes often is quiet.
std::map<std::string, Tape> effects();

}  // namespace trevant::sounds
