/*
 * Holds the running application's services, reached through one global pointer that the table sets
 * on construction and clears on destruction. Each type has an index into byIndex_ for lookup,
 * while entries_ owns the values in the order they were filled.
 */
#include "engine/core/SlotTable.h"

#include <stdexcept>

#include "engine/core/Slots.h"
#include "engine/core/TypeName.h"

namespace trevant {
namespace {

/// The one way from anywhere to the running application.
SlotTable* current = nullptr;

}  // namespace

SlotTable::SlotTable() {
  if (current != nullptr) throw std::logic_error("another application is still running");
  current = this;
}

SlotTable::~SlotTable() {
  while (!entries_.empty()) {
    // The entry leaves the list and its slot is nulled before the value is released, so a
    // destructor run here no longer finds itself but still finds what was filled earlier.
    const Entry last = std::move(entries_.back());
    entries_.pop_back();
    if (byIndex_[last.index] == last.value.get()) byIndex_[last.index] = nullptr;
  }
  current = nullptr;
}

void SlotTable::fill(std::size_t index, std::shared_ptr<void> value) {
  if (index >= byIndex_.size()) byIndex_.resize(index + 1);
  byIndex_[index] = value.get();
  // Filling an index again keeps the replaced value alive until the table goes.
  entries_.push_back({index, std::move(value)});
}

namespace detail {

std::size_t nextSlotIndex() {
  // Counts for the whole process, so a type keeps its index when a later table replaces this one.
  static std::size_t count = 0;
  return count++;
}

void* findSlot(std::size_t index) { return current != nullptr ? current->find(index) : nullptr; }

void fillSlot(std::size_t index, std::shared_ptr<void> value) {
  if (current == nullptr) throw std::logic_error("no application is running");
  current->fill(index, std::move(value));
}

void throwMissingService(const std::type_info& type) { throw std::logic_error(typeName(type) + " is not provided"); }

}  // namespace detail
}  // namespace trevant
