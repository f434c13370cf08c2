#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Fades an obstacle that the runner has ducked under, so that it never stands between the camera and the runner, and
/// brings it back should the runner be put behind it again.
namespace trevant::streets {

class FadeWhenPassed final : public Component {
 public:
  void lateUpdate() override;

 private:
  void show(float alpha);

  MaterialPtr _solid;
};

}  // namespace trevant::streets
