#pragma once

#include "engine/core/Math.h"

namespace trevant {

/// A collider as it stands in the world.
struct Shape {
  enum class Kind { box, sphere, capsule };

  Kind kind = Kind::box;
  DVec3 center{};
  Mat3 axes{1};
  /// Along `axes`. A sphere's or a capsule's radius is x, and a capsule stands along y.
  Vec3 halfSize{};

  float radius() const { return halfSize.x; }
  /// From a capsule's middle to the middle of either cap.
  float halfSpine() const { return halfSize.y - halfSize.x; }
  Bounds bounds() const;
  Shape at(DVec3 newCenter) const { return {kind, newCenter, axes, halfSize}; }
};

}  // namespace trevant
