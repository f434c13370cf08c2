/*
 * Looks up display names in a fixed table whose row is the numeric value of the character and
 * whose column is that of the skin. The rows must therefore stay in the order of the enum.
 */
#include "game/progress/catalogue/CharacterNames.h"

#include <array>

namespace trevant {

std::string_view characterName(eCharacterType character, eSkinType skin) {
  using Skins = std::array<std::string_view, 3>;
  // The first row is blank, so value 0 has no name. Shorter rows are padded with empty names. Row
  // 1, column 2 is "TANGO ROY".
  static constexpr std::array names{
      Skins{},
      Skins{"ROY", "COOL ROY", "TANGO ROY"},
      Skins{"DARRYL", "PUNK DARRYL", "DARRYL LUCHADOR"},
      Skins{"KATIE", "HIP-HOP KATIE", "SCHOOLGIRL KATIE"},
      Skins{"ZOEY", "RASTA ZOEY", "FOXY ZOEY"},
      Skins{"MR. ROBOTO", "MRS. ROBOTO", "BLACK-O-BOT"},
      Skins{"IT", "DEMON"},
      Skins{"PIRATE JANE", "WONDER JANE"},
      Skins{"SNAKE EYES", "MUMMIFIED TUT"},
      Skins{"BARBARIAN JOE", "JOHN BEACH"},
      Skins{"CLEO NORA", "TOMB NORA"},
      Skins{"CHEN SHAO", "TIGER SHAO"},
      Skins{"PAULO", "LION PAULO"},
      Skins{"MARY", "JEANY MARY"},
      Skins{"JAKESAW"},
  };
  const auto row = static_cast<std::size_t>(character);
  const auto column = static_cast<std::size_t>(skin);
  // A negative value becomes a huge index in the casts above and fails these bounds too.
  return row < names.size() && column < names[row].size() ? names[row][column] : "";
}

}  // namespace trevant
