#pragma once

#include <memory>
#include <vector>

namespace trevant {

/// The storage behind `slot` and `service`, for as long as it exists.
class SlotTable {
 public:
  SlotTable();
  SlotTable(const SlotTable&) = delete;
  SlotTable& operator=(const SlotTable&) = delete;
  ~SlotTable();

  void* find(std::size_t index) const { return index < byIndex_.size() ? byIndex_[index] : nullptr; }
  void fill(std::size_t index, std::shared_ptr<void> value);

 private:
  struct Entry {
    std::size_t index;
    std::shared_ptr<void> value;
  };
  std::vector<void*> byIndex_;
  std::vector<Entry> entries_;
};

}  // namespace trevant
