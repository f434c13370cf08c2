#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NarrowPhase.h"
#include "engine/physics/Triggers.h"

namespace trevant {

class CharacterController;

struct RayHit {
  Handle<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;

  Object& object() const { return collider->object(); }
};

/// The colliders of the world. Rays hit triggers too, and ignore a collider that they start inside.
class Physics final : public System {
 public:
  /// The nearest hit; the direction need not be of unit length.
  std::optional<RayHit> raycast(Ray ray, float length, LayerMask mask = defaultRayLayers);
  /// One hit for each collider along the ray, nearest first.
  std::vector<RayHit> raycastAll(Ray ray, float length, LayerMask mask = defaultRayLayers);
  /// The colliders whose bounds touch `bounds`.
  std::vector<Handle<Collider>> overlapping(const Bounds& bounds, LayerMask mask = defaultRayLayers);

  /// Layers that ignore each other neither block nor trigger; rays are not affected.
  void ignoreLayerCollision(Layer a, Layer b, bool ignore);
  bool layersCollide(Layer a, Layer b) const;

  NarrowPhase& narrowPhase() { return narrowPhase_; }

  void fixedStep() override;

 private:
  friend class Body;
  friend class CharacterController;
  friend class Collider;
  friend class Triggers;

  template <class OnHit>
  void castRay(Ray ray, float length, LayerMask mask, OnHit onHit);
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Body& body);
  void remove(Body& body);
  void carry(Collider& collider, Handle<Body> body);
  void moveBodies();

  BroadPhase broadPhase_;
  NarrowPhase narrowPhase_;
  Triggers triggers_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> carried_;
  std::vector<CharacterController*> controllers_;
  std::array<LayerMask, 32> ignored_{};
};

Physics& physics();

}  // namespace trevant
