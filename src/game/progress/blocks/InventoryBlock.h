#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trevant::PnLib::Store {

/// Values by name, in the order in which the names first came.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) set(name, value);
  }

  void set(std::string_view name, Value value) {
    const auto [place, added] = places_.emplace(name, entries_.size());
    if (added) entries_.emplace_back(name, Value());
    entries_[place->second].second = std::move(value);
  }
  const Value* find(std::string_view name) const {
    const auto place = places_.find(name);
    return place == places_.end() ? nullptr : &entries_[place->second].second;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, std::size_t, std::less<>> places_;
};

/// A product or a currency as it is saved: field name to text.
using Record = OrderedMap<std::string>;

namespace field {
inline constexpr const char* Quantity = "Quantity";
inline constexpr const char* Stock = "Stock";
inline constexpr const char* Equipped = "Equipped";
}  // namespace field

/// The records by id, as the cloud save carries them.
struct InventoryBlock {
  OrderedMap<Record> products;
  OrderedMap<Record> currencies;

  /// None when the block is cut short, a count or length is impossible, or a known field cannot be read.
  static std::optional<InventoryBlock> read(std::string_view bytes);
  std::string write() const;
  friend bool operator==(const InventoryBlock&, const InventoryBlock&) = default;
};

}  // namespace trevant::PnLib::Store
