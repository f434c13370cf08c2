/*
 * Encloses a box, sphere or capsule, however it is turned, in a box aligned with the world's axes.
 */
#include "engine/physics/Shape.h"

namespace trevant {

Bounds Shape::bounds() const {
  const Mat3 reach(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
  const DVec3 extents(kind == Kind::box ? reach * halfSize : reach[1] * halfSpine() + radius());
  return {Vec3(center - extents), Vec3(center + extents)};
}

}  // namespace trevant
