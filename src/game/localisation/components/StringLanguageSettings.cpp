/*
 * Ties a label to a string table entry and fetches the text anew at each update, so it follows a
 * change of language.
 */
#include "game/localisation/components/StringLanguageSettings.h"

#include "game/localisation/LanguageSettings.h"

namespace trevant::Language::Components {

void StringLanguageSettings::SetIdString(std::string id) {
  m_idString = std::move(id);
  SetText(LanguageSettings::GetString(m_idString));
}

void StringLanguageSettings::SetIdString(std::string id, FormatValues formatValues) {
  // Stored first, because the call below already formats the text with them.
  values = std::move(formatValues);
  SetIdString(std::move(id));
}

void StringLanguageSettings::SetObject(SystemLanguage language) {
  TextLanguageSettings::SetObject(language);
  // Without an id, the label's own text becomes the cached one; otherwise UpdateText could
  // overwrite it with an empty string.
  if (m_idString.empty() && !component().text.empty()) textCached = component().text;
  UpdateText();
}

void StringLanguageSettings::UpdateText() {
  if (!m_idString.empty()) textCached = LanguageSettings::GetString(m_idString);
  TextLanguageSettings::UpdateText();
}

}  // namespace trevant::Language::Components
