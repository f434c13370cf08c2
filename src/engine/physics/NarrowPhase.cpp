#include "engine/physics/NarrowPhase.h"

#include <ode/ode.h>

#include <algorithm>
#include <array>

namespace trevant {
namespace {

/// A ray that starts nearer than this to a surface starts on it.
constexpr double surfaceTolerance = 1e-6;
/// ODE refuses sizes that are not positive.
constexpr double smallestSize = 1e-6;

double positive(float size) { return std::max(double{size}, smallestSize); }

/// One ODE geom of each kind, which takes on the shape under test.
class Mimic {
 public:
  Mimic() = default;
  Mimic(const Mimic&) = delete;
  Mimic& operator=(const Mimic&) = delete;
  ~Mimic() {
    for (dGeomID geom : {box_, sphere_, capsule_}) dGeomDestroy(geom);
  }

  /// The shape, in a space whose origin is at `origin`.
  dGeomID take(const Shape& shape, DVec3 origin) {
    dGeomID geom = sized(shape);
    const DVec3 at = shape.center - origin;
    dGeomSetPosition(geom, at.x, at.y, at.z);
    // ODE's capsules lie along z.
    const Mat3& own = shape.axes;
    const Mat3 axes = shape.kind == Shape::Kind::capsule ? Mat3(own[2], own[0], own[1]) : own;
    const dMatrix3 rows{axes[0].x, axes[1].x, axes[2].x, 0,         axes[0].y, axes[1].y,
                        axes[2].y, 0,         axes[0].z, axes[1].z, axes[2].z, 0};
    dGeomSetRotation(geom, rows);
    return geom;
  }

  /// How far the space's origin lies inside a geom of this mimic; negative outside.
  double depthOfOrigin(dGeomID geom) const {
    if (geom == box_) return dGeomBoxPointDepth(geom, 0, 0, 0);
    return geom == sphere_ ? dGeomSpherePointDepth(geom, 0, 0, 0) : dGeomCapsulePointDepth(geom, 0, 0, 0);
  }

 private:
  dGeomID sized(const Shape& shape) {
    if (shape.kind == Shape::Kind::box) {
      const Vec3 size = shape.halfSize * 2.0F;
      dGeomBoxSetLengths(box_, positive(size.x), positive(size.y), positive(size.z));
      return box_;
    }
    if (shape.kind == Shape::Kind::sphere) {
      dGeomSphereSetRadius(sphere_, positive(shape.radius()));
      return sphere_;
    }
    dGeomCapsuleSetParams(capsule_, positive(shape.radius()), positive(2 * shape.halfSpine()));
    return capsule_;
  }

  dGeomID box_ = dCreateBox(nullptr, 1, 1, 1);
  dGeomID sphere_ = dCreateSphere(nullptr, 1);
  dGeomID capsule_ = dCreateCapsule(nullptr, 1, 1);
};

std::optional<Contact> collide(dGeomID mover, dGeomID obstacle) {
  dContactGeom contact;
  if (dCollide(mover, obstacle, 1, &contact, sizeof contact) == 0) return std::nullopt;
  return Contact{Vec3(contact.normal[0], contact.normal[1], contact.normal[2]), contact.depth};
}

}  // namespace

struct NarrowPhase::Geometry {
  Mimic mover;
  Mimic obstacle;
  std::unique_ptr<dxGeom, void (*)(dGeomID)> ray{dCreateRay(nullptr, 1), dGeomDestroy};
};

NarrowPhase::NarrowPhase() {
  dInitODE2(0);
  geometry_ = std::make_unique<Geometry>();
}

NarrowPhase::~NarrowPhase() {
  geometry_.reset();
  dCloseODE();
}

std::optional<Contact> NarrowPhase::cast(DVec3 origin, DVec3 direction, double length, const Shape& shape) {
  dGeomID target = geometry_->obstacle.take(shape, origin);
  if (geometry_->obstacle.depthOfOrigin(target) > -surfaceTolerance) return std::nullopt;
  dGeomID ray = geometry_->ray.get();
  dGeomRaySet(ray, 0, 0, 0, direction.x, direction.y, direction.z);
  dGeomRaySetLength(ray, length);
  return collide(ray, target);
}

std::optional<Contact> NarrowPhase::overlap(const Shape& mover, const Shape& obstacle) {
  return collide(geometry_->mover.take(mover, mover.center), geometry_->obstacle.take(obstacle, mover.center));
}

}  // namespace trevant
