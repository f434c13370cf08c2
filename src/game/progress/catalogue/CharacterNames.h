#pragma once

#include <string_view>

#include "game/run/Enums.h"

namespace trevant {

/// The display name, the same in every language; empty for a character or skin that does not exist.
std::string_view characterName(eCharacterType character, eSkinType skin);

}  // namespace trevant
