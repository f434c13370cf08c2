#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/blocks/InventoryBlock.h"

namespace trevant::PnLib::Store {

/// Keeps each field of a product or currency as a string among the saved values.
class StoragePlayerPrefs : public Component {
 public:
  std::string m_productPrefix = "prd";
  std::string m_currencyPrefix = "crry";
  std::string m_separator;

  /// Fields with an empty name or value are not written, and nothing is deleted.
  virtual void SetCurrency(std::string_view id, const Record& record);
  /// Those fields of `pattern` that have been saved, an empty one with the pattern's value; none without any.
  virtual std::optional<Record> GetCurrency(std::string_view id, const Record& pattern) const;
  virtual void SetProduct(std::string_view id, const Record& record);
  virtual std::optional<Record> GetProduct(std::string_view id, const Record& pattern) const;
  virtual bool Read() { return true; }
  /// False when the disk refused; the values stay pending.
  virtual bool Save();

  std::string BuildProductKey(std::string_view id) const;
  std::string BuildProductKey(std::string_view id, std::string_view fieldName) const;
  std::vector<std::string> BuildProductKey(std::string_view id, const Record& record) const;
  std::string BuildCurrencyKey(std::string_view id) const;
  std::string BuildCurrencyKey(std::string_view id, std::string_view fieldName) const;
  std::vector<std::string> BuildCurrencyKey(std::string_view id, const Record& record) const;

 private:
  std::string joined(std::string_view stem, std::string_view part) const;
  std::vector<std::string> keysOf(std::string_view stem, const Record& record) const;
  void write(std::string_view stem, const Record& record) const;
  std::optional<Record> read(std::string_view stem, const Record& pattern) const;
};

}  // namespace trevant::PnLib::Store
