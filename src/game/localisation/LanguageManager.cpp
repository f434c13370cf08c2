/*
 * Settles the interface language and keeps it in the prefs. The first `GetCurrentLanguage` takes
 * the saved name or else asks `firstLanguage`, which weighs the device's language against the
 * configured list; later calls return the held value.
 */
#include "game/localisation/LanguageManager.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/localisation/StringEntries.h"
#include "game/progress/SavedValues.h"
#include "game/progress/blocks/SavedText.h"
#include "platform/Device.h"

namespace trevant::Language {
namespace {

constexpr std::string_view keySupported = "languagessupported";
constexpr std::string_view keyDefault = "defaultlanguage";
constexpr std::string_view noneChosen = "-";

std::optional<SystemLanguage> savedLanguage() {
  const std::string name = savedString(LanguageManager::m_idLanguage, noneChosen);
  const std::optional<SystemLanguage> language = parseLanguage(name);
  // The placeholder only means that nothing was saved. Any other name that can't be parsed is
  // dropped, and the language is then chosen as on a first start.
  if (!language && name != noneChosen) dropDamaged(LanguageManager::m_idLanguage);
  return language;
}

}  // namespace

SystemLanguage LanguageManager::GetCurrentLanguage() {
  if (std::exchange(m_isInitilized, true)) return m_currentLanguage;
  if (const std::optional<SystemLanguage> saved = savedLanguage()) {
    m_currentLanguage = *saved;
  } else {
    SetCurrentLanguage(firstLanguage());
  }
  return m_currentLanguage;
}

void LanguageManager::SetCurrentLanguage(SystemLanguage language) {
  m_currentLanguage = language;
  prefs().setString(m_idLanguage, toString(language));
}

std::vector<SystemLanguage> LanguageManager::GetLanguagesSupported() const {
  const std::string listed = getXMLelementByAttribute(loadConfiguration(resources_), keySupported);
  std::vector<SystemLanguage> languages;
  for (const std::string_view name : splitText(listed, ";")) {
    // Names that can't be parsed are left out.
    if (const std::optional<SystemLanguage> language = parseLanguage(name)) languages.push_back(*language);
  }
  return languages;
}

SystemLanguage LanguageManager::firstLanguage() const {
  const std::optional<StringEntries> configuration = loadConfiguration(resources_);
  // Without a configuration the present value stands, and the caller saves it.
  if (!configuration) return m_currentLanguage;
  const SystemLanguage spoken = parseLanguage(device().language).value_or(SystemLanguage::Unknown);
  const std::string listed = getXMLelementByAttribute(configuration, keySupported);
  // With "English;Russian" listed, a Russian device gets Russian and a Spanish one goes on to the
  // configured default, or to English if that can't be parsed.
  if (std::ranges::count(splitText(listed, ";"), toString(spoken)) > 0) return spoken;
  return parseLanguage(getXMLelementByAttribute(configuration, keyDefault)).value_or(SystemLanguage::English);
}

}  // namespace trevant::Language
