#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"

namespace trevant {

/// The sparkle on the character when it takes a coin.
class DestelloCoins final : public Component {
 public:
  /// The scale of `_render` over one second; it must end at 0.
  Curve _curva;
  Handle<Object> _render;

  void Init();
  void Reset();
  void destroy();

  void update() override;

 private:
  float _timer = 0;
  bool _active = false;
};

}  // namespace trevant
