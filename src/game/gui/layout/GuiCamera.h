#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace trevant {

/// The camera named "Gui Camera"; of several, the newest.
inline Handle<Camera> findGuiCamera() {
  Handle<Camera> last;
  for (const auto& object : findAllByName("Gui Camera")) {
    if (const auto camera = object->get<Camera>()) last = camera;
  }
  return last;
}

}  // namespace trevant
