#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/progress/blocks/InventoryBlock.h"

namespace trevant::PnLib::Store {

/// Something that the player can own. Two products are the same when their ids are.
class Product {
 public:
  Product(std::string productId, std::string productName, std::string text, float quantity);
  virtual ~Product() = default;

  std::string id;
  std::string name;
  std::string description;
  /// A count, an upgrade level, or 1 for an owned item.
  float stock = 0;
  bool equipped = false;

  /// The stock as a whole number.
  int count() const;
  virtual bool IsBought() const { return stock > 0; }
  virtual Record Serialize() const;
  /// False without a record. An absent field leaves its value alone, and so does a damaged one, with a warning.
  virtual bool Deserialize(const std::optional<Record>& keys);

  friend bool operator==(const Product& a, const Product& b) { return a.id == b.id; }
  std::size_t GetHashCode() const { return std::hash<std::string>()(id); }
};

class Currency {
 public:
  Currency(std::string currencyId, float balance, std::string currencyName);
  virtual ~Currency() = default;

  std::string id;
  std::string name;
  float stock = 0;

  /// The stock as a whole number.
  int count() const;
  virtual Record Serialize() const;
  virtual bool Deserialize(const std::optional<Record>& keys);
};

}  // namespace trevant::PnLib::Store
