/*
 * Keeps each record in the preferences as separate string entries, one per field. A key is built
 * in two stages, prefix with id and then that stem with the field name, so products and currencies
 * share the same reading and writing code and differ only in their prefix.
 */
#include "game/progress/store/StoragePlayerPrefs.h"

#include "engine/io/Prefs.h"

namespace trevant::PnLib::Store {

void StoragePlayerPrefs::SetCurrency(std::string_view id, const Record& record) { write(BuildCurrencyKey(id), record); }

std::optional<Record> StoragePlayerPrefs::GetCurrency(std::string_view id, const Record& pattern) const {
  return read(BuildCurrencyKey(id), pattern);
}

void StoragePlayerPrefs::SetProduct(std::string_view id, const Record& record) { write(BuildProductKey(id), record); }

std::optional<Record> StoragePlayerPrefs::GetProduct(std::string_view id, const Record& pattern) const {
  return read(BuildProductKey(id), pattern);
}

// The setters only hand values to the preferences; this flushes them and passes on the result.
bool StoragePlayerPrefs::Save() { return prefs().flush(); }

std::string StoragePlayerPrefs::BuildProductKey(std::string_view id) const { return joined(m_productPrefix, id); }

std::string StoragePlayerPrefs::BuildProductKey(std::string_view id, std::string_view fieldName) const {
  return joined(BuildProductKey(id), fieldName);
}

std::vector<std::string> StoragePlayerPrefs::BuildProductKey(std::string_view id, const Record& record) const {
  return keysOf(BuildProductKey(id), record);
}

std::string StoragePlayerPrefs::BuildCurrencyKey(std::string_view id) const { return joined(m_currencyPrefix, id); }

std::string StoragePlayerPrefs::BuildCurrencyKey(std::string_view id, std::string_view fieldName) const {
  return joined(BuildCurrencyKey(id), fieldName);
}

std::vector<std::string> StoragePlayerPrefs::BuildCurrencyKey(std::string_view id, const Record& record) const {
  return keysOf(BuildCurrencyKey(id), record);
}

// Used twice for a full key, giving prefix, separator, id, separator, field name. Changing the
// order or the separator would leave entries already saved out of reach.
std::string StoragePlayerPrefs::joined(std::string_view stem, std::string_view part) const {
  return std::string(stem).append(m_separator).append(part);
}

std::vector<std::string> StoragePlayerPrefs::keysOf(std::string_view stem, const Record& record) const {
  std::vector<std::string> keys;
  for (const auto& [name, value] : record) {
    // Skips nameless fields as write() and read() do, so no key is listed for them.
    if (!name.empty()) keys.push_back(joined(stem, name));
  }
  return keys;
}

void StoragePlayerPrefs::write(std::string_view stem, const Record& record) const {
  for (const auto& [name, value] : record) {
    // An empty value is not written, so an entry saved earlier under that key keeps its old text.
    if (!name.empty() && !value.empty()) prefs().setString(joined(stem, name), value);
  }
}

// The pattern names the fields to look for and supplies a fallback for each entry saved as empty
// text. Fields with no entry are left out of the result.
std::optional<Record> StoragePlayerPrefs::read(std::string_view stem, const Record& pattern) const {
  Record found;
  for (const auto& [name, fallback] : pattern) {
    const std::string key = joined(stem, name);
    if (name.empty() || !prefs().has(key)) continue;
    // An entry that is no string is damage; the reader of the record reports it.
    const std::string saved = prefs().getString(key, "?");
    found.set(name, saved.empty() ? fallback : saved);
  }
  // Finding no field at all counts as having no record, which Deserialize() answers with false.
  return found.empty() ? std::nullopt : std::optional(std::move(found));
}

}  // namespace trevant::PnLib::Store
