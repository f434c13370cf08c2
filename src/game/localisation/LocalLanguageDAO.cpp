/*
 * Holds the texts of one language in memory and looks them up by key. The constructor reads from
 * the configuration where the tables lie and what they are called; SetCurrentLanguage builds a
 * path from that and replaces the whole table. Until it has been called, GetString finds nothing.
 */
#include "game/localisation/LocalLanguageDAO.h"

#include "engine/core/Log.h"
#include "game/localisation/StringEntries.h"

namespace trevant::Language {
namespace {

/// Empty, with an error line, when the table cannot be had.
StringEntries loadTable(const Folder& resources, const std::string& path, SystemLanguage language) {
  if (!resources.exists(path)) {
    logError("Error Fatal.\n There is no string table {}", path);
    return {};
  }
  const std::optional<std::string> text = resources.read(path);
  if (!text) {
    logError("Error: language {}\n\n{} cannot be read not support", toString(language), path);
    return {};
  }
  std::optional<StringEntries> entries = parseEntries(*text);
  if (!entries) logError("{} is no well-formed XML", path);
  return std::move(entries).value_or(StringEntries());
}

}  // namespace

LocalLanguageDAO::LocalLanguageDAO(Folder resources) : resources_(std::move(resources)) {
  const std::optional<StringEntries> configuration = loadConfiguration(resources_);
  m_nameFile = getXMLelementByAttribute(configuration, "namefile");
  m_pathLanguage = getXMLelementByAttribute(configuration, "pathstrings");
}

std::string LocalLanguageDAO::GetString(std::string_view id) const {
  if (id.empty()) return {};
  const auto found = m_languageCurrentChached.find(id);
  return found == m_languageCurrentChached.end() ? "KEY NOT FOUND" : found->second;
}

void LocalLanguageDAO::SetCurrentLanguage(SystemLanguage language) {
  // Emptied before loading, so after a failed load each non-empty id gives "KEY NOT FOUND" rather
  // than a text of the previous language.
  m_languageCurrentChached.clear();
  // With "texts" as the path, "strings" as the file name and English, this gives
  // "texts/English/strings.xml".
  const std::string path = fmt::format("{}/{}/{}.xml", m_pathLanguage, toString(language), m_nameFile);
  for (const auto& [key, text] : loadTable(resources_, path, language)) {
    // The first text of a repeated key is kept, and later ones are only logged.
    if (!m_languageCurrentChached.emplace(key, text).second) logError("EL DICTIONARIO YA CONTIENE LA KEY {}", key);
  }
}

}  // namespace trevant::Language
