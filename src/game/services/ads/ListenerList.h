#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace trevant {

/// Listeners in the order of their registration; one may stand in it twice. They may come and go during
/// `notify`: one that was added is not called yet, one that was removed or destroyed no longer.
template <class Listener>
class ListenerList {
 public:
  void add(Handle<Listener> listener) {
    std::erase_if(entries_, [](const Entry& entry) { return !*entry; });
    entries_.push_back(std::make_shared<Handle<Listener>>(listener));
  }

  /// Ends its first registration.
  void remove(Handle<Listener> listener) {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return *entry == listener; });
    if (found != entries_.end()) **found = nullptr;
  }

  template <class Call>
  void notify(Call call) const {
    for (const Entry& entry : std::vector(entries_)) {
      if (*entry) call(**entry);
    }
  }

 private:
  using Entry = std::shared_ptr<Handle<Listener>>;
  std::vector<Entry> entries_;
};

}  // namespace trevant
