#pragma once

#include "engine/scene/Object.h"

namespace trevant {

/// On the root of a screen's 3D stage: where the model stands.
class PlayerPivot final : public Component {
 public:
  Handle<Object> playerPivot;
};

}  // namespace trevant
