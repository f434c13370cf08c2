#pragma once

#include "engine/scene/Scene.h"

namespace trevant {

/// The one manager of kind `T`; empty before it has woken and once it is destroyed.
template <class T>
Handle<T>& registered() {
  struct Registered {
    Handle<T> manager;
  };
  return slot<Registered>().manager;
}

/// Makes a waking manager the one of its kind, for all scenes to come. A second one destroys its own object.
template <class T>
void registerOrLeave(T& manager) {
  if (registered<T>()) {
    destroy(manager.object());
    return;
  }
  registered<T>() = manager;
  keepAcrossScenes(manager.object());
}

}  // namespace trevant
