#pragma once

#include <functional>
#include <vector>

#include "engine/render/MeshBuilder.h"

/// A model stands on y 0 with its front towards -z.
namespace trevant::streets::scenery {

struct Model {
  MeshPtr mesh;
  /// The outermost points of each convex body that casts a part of its shadow.
  std::vector<std::vector<Vec3>> bodies;

  float width() const { return mesh->bounds.size().x; }
};

using Models = std::vector<Model>;

inline constexpr float noShadow = 1000;

/// Only what is at least `shadowFrom` high casts a shadow.
Model modelOf(const MeshBuilder& builder, float shadowFrom = 0);

/// A box that stands on `foot`.
void block(MeshBuilder& builder, Vec3 size, Vec3 foot);
/// A round post that stands on `foot`.
void post(MeshBuilder& builder, float radius, float height, Vec3 foot, int sides = 6);
/// An upright rectangle that faces -z.
void panel(MeshBuilder& builder, Vec2 size, Vec3 middle);
/// A roof with four sides, from the rectangle `eaves` up to the rectangle `ridge`.
void hipRoof(MeshBuilder& builder, Vec2 eaves, Vec2 ridge, float height, Vec3 foot);
/// A lathe whose sides take two colours in turn.
void stripedLathe(MeshBuilder& builder, const std::vector<Vec2>& profile, Color first, Color second, Vec3 foot,
                  int sides);
/// A sloping, striped canopy with a scalloped edge, hung on a wall at `top`.
void awning(MeshBuilder& builder, float width, float reach, Color first, Color second, Vec3 top);
/// A point of a rope between two ends that hangs `sag` lower in its middle; `along` runs from 0 to 1.
Vec3 hanging(Vec3 from, Vec3 to, float sag, float along);
void rope(MeshBuilder& builder, Vec3 from, Vec3 to, float sag, float radius);
/// Calls `shapes` at `count` places, `step` apart and centred on 0.
void spaced(int count, float step, const std::function<void(float at)>& shapes);
/// Calls `shapes` for each of `count` turns around y, with the turn's number.
void around(MeshBuilder& builder, int count, const std::function<void(int turn)>& shapes);
/// Decorates the front and both sides of a box whose front is at z 0. `shapes` draws a wall of that width at z 0.
void onWalls(MeshBuilder& builder, Vec2 footprint, const std::function<void(float width, bool front)>& shapes);

}  // namespace trevant::streets::scenery
