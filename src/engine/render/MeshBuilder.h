#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace trevant {

/// Scale, then turn, then move.
struct Pose {
  Vec3 at{};
  Vec3 turn{};
  Vec3 scale{1};
};

/// The modelling kit. Shapes are centred on their pose and take the paint, glow and bone that were set last:
///
///     MeshBuilder lamp;
///     lamp.paint(iron).cylinder(0.1F, 4, {.at = {0, 2, 0}});
///     lamp.paint(amber).glow(1).sphere(0.4F, {.at = {0, 4.2F, 0}});
class MeshBuilder {
 public:
  MeshBuilder& paint(Color color);
  /// Each following shape runs from one colour at its lowest point to another at its highest.
  MeshBuilder& paint(Color bottom, Color top);
  MeshBuilder& glow(float amount);
  MeshBuilder& bone(int index);
  /// Round shapes share normals between their faces; off by default, for a faceted look.
  MeshBuilder& smooth(bool on);
  /// Following shapes read this one point of the texture, as from a palette.
  MeshBuilder& texel(Vec2 uv);

  MeshBuilder& box(Vec3 size, const Pose& pose = {});
  MeshBuilder& bevelBox(Vec3 size, float bevel, const Pose& pose = {});
  MeshBuilder& sphere(float radius, const Pose& pose = {}, int sides = 10);
  /// These stand along y.
  MeshBuilder& cylinder(float radius, float height, const Pose& pose = {}, int sides = 10);
  MeshBuilder& cone(float bottomRadius, float topRadius, float height, const Pose& pose = {}, int sides = 10);
  MeshBuilder& torus(float radius, float thickness, const Pose& pose = {}, int sides = 14);
  /// Turns a profile of (radius, y) points, bottom to top, about y.
  MeshBuilder& lathe(const std::vector<Vec2>& profile, const Pose& pose = {}, int sides = 10);
  /// An outline in xy, which may be concave and run either way round, given depth along z.
  MeshBuilder& extrude(const std::vector<Vec2>& outline, float depth, const Pose& pose = {}, float bevel = 0);
  /// A capped pipe along a path, tapering to `endRadius` when that is not negative.
  MeshBuilder& tube(const std::vector<Vec3>& path, float radius, int sides = 6, float endRadius = -1);
  MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
  /// Corners clockwise as seen from the front, starting top-left; it shows the whole texture `tiles` times.
  MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles = Vec2(1));
  /// A horizontal sheet that faces up, `size` in x and z.
  MeshBuilder& sheet(Vec2 size, const Pose& pose = {}, Vec2 tiles = Vec2(1));
  MeshBuilder& add(const Mesh& mesh, const Pose& pose = {});

  /// What `shapes` adds is placed by `pose`; paint, glow, bone and smoothing are restored afterwards.
  MeshBuilder& group(const Pose& pose, const std::function<void()>& shapes);
  /// What `shapes` adds, and its mirror image in x.
  MeshBuilder& mirrored(const std::function<void()>& shapes);
  /// Changes every vertex so far: baked shade, wobble, bone weights.
  MeshBuilder& reshape(const std::function<void(Vertex&)>& change);
  /// Darkens everything so far towards y 0: by `strength` there, not at all from `height` up.
  MeshBuilder& groundShade(float height, float strength);
  /// Cuts everything so far at each multiple of `step` along z, so that it bends smoothly.
  MeshBuilder& slice(float step = 4);

  MeshPtr build() const;
};

}  // namespace trevant
