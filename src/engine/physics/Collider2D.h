#pragma once

#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Object.h"

namespace trevant {

/// A flat shape in the world's xy plane, for point and ray queries only.
class Collider2D : public Component {
 public:
  Vec2 offset{};

  Bounds bounds() const;
  /// In the world, as a solid about the plane z 0.
  virtual Shape shape() const = 0;
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5F;

  Shape shape() const override;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1};

  Shape shape() const override;
};

struct RayHit2D {
  Handle<Collider2D> collider;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
};

/// The collider at `point` with the lowest z; of equals, the newest.
Handle<Collider2D> overlapPoint2D(Vec2 point, LayerMask mask = defaultRayLayers);
/// Nearest first. A collider that the ray starts inside is hit at distance 0, its normal against the ray.
std::vector<RayHit2D> raycastAll2D(Vec2 origin, Vec2 direction, float length, LayerMask mask = defaultRayLayers);

}  // namespace trevant
