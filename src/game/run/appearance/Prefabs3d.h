#pragma once

#include "engine/scene/Object.h"

namespace trevant {

/// On the root of a screen's 3D stage: its models of rewards.
class Prefabs3d final : public Component {
 public:
  Handle<Object> coins;
  /// The hoverboard as a thing to spend.
  Handle<Object> consumBoard;
  Handle<Object> box;
  Handle<Object> boardPivot;
};

}  // namespace trevant
