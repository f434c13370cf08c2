#pragma once

#include <limits>

#include "engine/render/Camera.h"

namespace trevant::streets {

/// The light and air from this object's z on, for `length` units. The later of two overlapping zones holds.
class SkyZone final : public Component {
 public:
  explicit SkyZone(const Atmosphere& air, float reach = 120) : atmosphere(air), length(reach) {}

  Atmosphere atmosphere;
  float length;
  /// A camera at this height or above is not in the zone.
  float below = std::numeric_limits<float>::infinity();
};

/// Eases the atmosphere of the camera beside it towards that of the zone just ahead; outside all zones it stays.
class SkyBlender final : public Component {
 public:
  void lateUpdate() override;

 private:
  void findZone(float z);

  Handle<SkyZone> zone_;
  float checkedAtZ_ = 0;
};

}  // namespace trevant::streets
