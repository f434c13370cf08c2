#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace trevant {

/// A notice with any number of listeners. Listeners may come and go during `emit`, which may even destroy the
/// signal; one whose receiver is gone, or that was removed, is not called.
template <class... Arguments>
class Signal {
 public:
  void connect(const Referable& receiver, std::function<void(Arguments...)> callback) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->receiver; });
    listeners_.push_back(std::make_shared<Listener>(Listener{receiver, std::move(callback)}));
  }
  void disconnect(const Referable& receiver) {
    for (auto& listener : listeners_) {
      if (listener->receiver.get() == &receiver) listener->receiver = nullptr;
    }
  }
  void clear() {
    for (auto& listener : listeners_) listener->receiver = nullptr;
  }
  bool hasListeners() const {
    for (const auto& listener : listeners_) {
      if (listener->receiver) return true;
    }
    return false;
  }
  void emit(Arguments... arguments) const {
    for (const auto& listener : std::vector(listeners_)) {
      if (listener->receiver) listener->callback(arguments...);
    }
  }

 private:
  struct Listener {
    Handle<const Referable> receiver;
    std::function<void(Arguments...)> callback;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace trevant
