#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace trevant {

/// Keeps its materials registered for the world's bend for as long as it lives.
class CurveMaterial final : public Component {
 public:
  std::vector<MaterialPtr> materialsToCurve;

  /// Registration needs no call: it happens when the component starts.
  void AddMaterial() {}

  void start() override;
  void onDestroy() override;

 private:
  bool registered_ = false;
};

/// Scrolls a material's texture with game time.
class MaterialScroller final : public Component {
 public:
  float scrollSpeedX = 0;
  float scrollSpeedY = 0;
  MaterialPtr mat;

  void update() override;
};

}  // namespace trevant
