#pragma once

#include "engine/scene/Scene.h"

namespace trevant {

/// Destroys an object that no ray, trigger or look-up may meet in the rest of this frame; harmless for an empty handle.
inline void removeAtOnce(Handle<Object> object) {
  if (!object) return;
  object->setActive(false);
  destroy(object);
}

}  // namespace trevant
