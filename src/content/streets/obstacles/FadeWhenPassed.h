#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Fades an obstacle that the runner has ducked under, so that it never stands between the camera and the runner, and
/// brings it back should the runner be put behind it again.
namespace trevant::streets {

class FadeWhenPassed final : public Component {
 public:
  void lateUpdate() override;

  /// How far before its origin, along the street, the obstacle begins; a long one fades once the runner has ducked
  /// in under its near end, because from there on it would stand between the camera and the runner.
  float nearEnd = 0;

 private:
  void show(float alpha);

  MaterialPtr _solid;
};

}  // namespace trevant::streets
