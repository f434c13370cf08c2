#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>

/// Statics and services belong to the running application, so that a second launch starts afresh.
namespace trevant {

namespace detail {
std::size_t nextSlotIndex();
template <class T>
std::size_t slotIndex() {
  static const std::size_t index = nextSlotIndex();
  return index;
}
void* findSlot(std::size_t index);
void fillSlot(std::size_t index, std::shared_ptr<void> value);
[[noreturn]] void throwMissingService(const std::type_info& type);
}  // namespace detail

/// The application's `T`, or null when there is none.
template <class T>
T* findService() {
  return static_cast<T*>(detail::findSlot(detail::slotIndex<T>()));
}

/// The application's `T`, which must have been provided.
template <class T>
T& service() {
  T* found = findService<T>();
  if (found == nullptr) detail::throwMissingService(typeid(T));
  return *found;
}

/// Makes `value` the application's `T`. Slots are emptied in reverse order after the world has gone.
template <class T>
T& provide(std::shared_ptr<T> value) {
  T& provided = *value;
  detail::fillSlot(detail::slotIndex<T>(), std::move(value));
  return provided;
}

/// The application's `T`, value-initialised at first use: the home of what would otherwise be a static.
template <class T>
T& slot() {
  T* found = findService<T>();
  return found != nullptr ? *found : provide(std::make_shared<T>());
}

}  // namespace trevant
