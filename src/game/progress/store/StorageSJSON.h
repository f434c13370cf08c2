#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/scene/Component.h"
#include "game/progress/blocks/InventoryBlock.h"

namespace trevant::PnLib::Store {

/// Keeps the records in one JSON file, under "Currencies" and "Products".
class StorageSJSON final : public Component {
 public:
  /// Within the data folder.
  std::string m_filePath;

  void awake() override;

  void SetCurrency(std::string_view id, const Record& record);
  /// Every field of `pattern`, empty where none is stored; none for an unknown id.
  std::optional<Record> GetCurrency(std::string_view id, const Record& pattern) const;
  void SetProduct(std::string_view id, const Record& record);
  std::optional<Record> GetProduct(std::string_view id, const Record& pattern) const;
  /// Texts at the top of the document.
  void SetValue(std::string_view key, std::string_view value);
  std::string GetValue(std::string_view key) const;

  /// False when there is no file. One that is no JSON object leaves the document as it is.
  bool Read();
  bool Save() const;

 private:
  void write(const char* group, std::string_view id, const Record& record);
  std::optional<Record> read(const char* group, std::string_view id, const Record& pattern) const;

  Json document_;
};

}  // namespace trevant::PnLib::Store
