/*
 * Converts languages to and from their names through one table, in which a name's position is the
 * numeric value of its enumerator. The assertion checks only the table's length, so a new language
 * must be put at the same place in both lists.
 */
#include "game/localisation/SystemLanguage.h"

#include <array>

#include "game/progress/blocks/SavedText.h"

namespace trevant::Language {
namespace {

// clang-format off
constexpr std::array names{
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown", "Hindi", "Malay", "Filipino"};
// clang-format on
static_assert(names.size() == static_cast<std::size_t>(SystemLanguage::Filipino) + 1);

}  // namespace

std::string toString(SystemLanguage language) {
  // A negative value turns into a huge index here, so it too falls through to its number: -1 gives
  // "-1".
  const auto index = static_cast<std::size_t>(language);
  return index < names.size() ? names[index] : std::to_string(static_cast<int>(language));
}

std::optional<SystemLanguage> parseLanguage(std::string_view name) {
  // The table holds only the spelling "Hungarian", so this second spelling has to be matched
  // separately; both give the same value, and toString writes "Hungarian".
  if (equalIgnoringCase(name, "Hugarian")) return SystemLanguage::Hugarian;
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (equalIgnoringCase(name, names[index])) return static_cast<SystemLanguage>(index);
  }
  return std::nullopt;
}

}  // namespace trevant::Language
