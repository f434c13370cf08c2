#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Shape.h"

namespace trevant {

/// Where a ray meets a surface, or how two shapes overlap.
struct Contact {
  /// Out of the shape that was met.
  Vec3 normal{};
  /// Along the ray, or the depth of the overlap.
  double distance = 0;
};

/// The exact tests between single shapes, in double precision.
class NarrowPhase {
 public:
  NarrowPhase();
  NarrowPhase(const NarrowPhase&) = delete;
  NarrowPhase& operator=(const NarrowPhase&) = delete;
  ~NarrowPhase();

  /// Nothing for a ray that starts inside the shape or on its surface. `direction` has unit length.
  std::optional<Contact> cast(DVec3 origin, DVec3 direction, double length, const Shape& shape);
  /// The shortest way out of `obstacle` for `mover`.
  std::optional<Contact> overlap(const Shape& mover, const Shape& obstacle);

 private:
  struct Geometry;
  std::unique_ptr<Geometry> geometry_;
};

}  // namespace trevant
