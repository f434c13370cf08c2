/*
 * Holds records and loose texts in one JSON document in memory. Currencies and products share
 * `write` and `read` and differ only in the group name. Setters change the document alone: `Save`
 * puts it on disk, and a successful parse in `Read` replaces it whole, unsaved changes included.
 */
#include "game/progress/store/StorageSJSON.h"

#include "engine/io/Files.h"

namespace trevant::PnLib::Store {
namespace {

constexpr const char* currencies = "Currencies";
constexpr const char* products = "Products";

}  // namespace

void StorageSJSON::awake() { document_ = Json::Members{{currencies, Json::Members()}, {products, Json::Members()}}; }

void StorageSJSON::SetCurrency(std::string_view id, const Record& record) { write(currencies, id, record); }

std::optional<Record> StorageSJSON::GetCurrency(std::string_view id, const Record& pattern) const {
  return read(currencies, id, pattern);
}

void StorageSJSON::SetProduct(std::string_view id, const Record& record) { write(products, id, record); }

std::optional<Record> StorageSJSON::GetProduct(std::string_view id, const Record& pattern) const {
  return read(products, id, pattern);
}

void StorageSJSON::SetValue(std::string_view key, std::string_view value) {
  if (!key.empty() && !document_.isNull()) document_.set(std::string(key), std::string(value));
}

std::string StorageSJSON::GetValue(std::string_view key) const {
  return key.empty() ? "" : document_[key].string().value_or("");
}

bool StorageSJSON::Read() {
  const std::optional<std::string> text = dataFolder().read(m_filePath);
  if (!text) return false;
  // An array or a bare value is dropped, since everything here is looked up by name. The answer is
  // still true then.
  if (std::optional<Json> parsed = Json::parse(*text); parsed && parsed->members() != nullptr) {
    document_ = std::move(*parsed);
  }
  return true;
}

bool StorageSJSON::Save() const { return dataFolder().write(m_filePath, document_.dump()); }

void StorageSJSON::write(const char* group, std::string_view id, const Record& record) {
  // This is a copy, so the change counts only once the group is set back below.
  Json records = document_[group].members() != nullptr ? document_[group] : Json();
  records.set(std::string(id), Json::Members(record.begin(), record.end()));
  document_.set(group, std::move(records));
}

std::optional<Record> StorageSJSON::read(const char* group, std::string_view id, const Record& pattern) const {
  const Json& stored = document_[group][id];
  if (stored.isNull()) return std::nullopt;
  Record record;
  // Only the pattern's names matter: asked for stock and level with just stock "3" stored, it
  // gives stock "3" and an empty level.
  for (const auto& [name, value] : pattern) record.set(name, stored[name].string().value_or(""));
  return record;
}

}  // namespace trevant::PnLib::Store
