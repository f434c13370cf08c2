#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/scene/Scene.h"

namespace trevant {

/// The lines that `Singleton` writes, and the type's full name in them.
namespace singleton {
std::string fullName(const std::type_info& type);
void reportDestroyed(const std::type_info& type);
void adoptFound(Object& object, std::size_t count);
void adoptCreated(Object& object, const std::type_info& type);
}  // namespace singleton

/// Base of the managers that exist once and survive scene loads.
template <class T>
class Singleton : public Component {
 public:
  /// The `T` of the scene, or a new one; nothing once any `T` has been destroyed.
  static Handle<T> Instance() {
    auto& state = slot<State>();
    if (state.applicationIsQuitting) {
      singleton::reportDestroyed(typeid(T));
      return {};
    }
    const std::scoped_lock guard(state._lock);
    if (!state._instance) state._instance = findOrCreate();
    return state._instance;
  }

  void onDestroy() override { slot<State>().applicationIsQuitting = true; }

 private:
  struct State {
    Handle<T> _instance;
    /// Recursive, since a `T` that wakes while it is being created may ask for itself.
    std::recursive_mutex _lock;
    bool applicationIsQuitting = false;
  };

  static Handle<T> findOrCreate() {
    if (const auto found = findAllOfType<T>(); !found.empty()) {
      singleton::adoptFound(found.front()->object(), found.size());
      return found.front();
    }
    if (shuttingDown()) return {};
    Object& object = createObject("(singleton) " + singleton::fullName(typeid(T)));
    T& created = object.add<T>();
    singleton::adoptCreated(object, typeid(T));
    return created;
  }
};

}  // namespace trevant
