#pragma once

#include "engine/scene/Scene.h"

namespace trevant {

/// Lets a manager that does not see to it itself outlive the scene in which it begins.
class KeepAcrossScenes final : public Component {
 public:
  void awake() override { keepAcrossScenes(object()); }
};

}  // namespace trevant
