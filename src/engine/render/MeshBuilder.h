#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace trevant {

/// Scale, then turn, then move.
struct Pose {
  Vec3 at{};
  Vec3 turn{};
  Vec3 scale{1};
};

/// A direction of any length as a vertex holds it, and back.
glm::i8vec4 packNormal(Vec3 direction);
Vec3 unpackNormal(glm::i8vec4 normal);
/// Parts outside 0 to 1 are clamped.
glm::u8vec4 packColor(Color color);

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
  /// A ring of `radius`, made of a pipe whose own radius is `thickness`.
  MeshBuilder& torus(float radius, float thickness, const Pose& pose = {}, int sides = 14);
  /// Turns a profile of (radius, y) points, bottom to top, about y. An end is closed by a radius of 0.
  MeshBuilder& lathe(const std::vector<Vec2>& profile, const Pose& pose = {}, int sides = 10);
  /// An outline in xy, which may be concave and run either way round, given depth along z.
  MeshBuilder& extrude(const std::vector<Vec2>& outline, float depth, const Pose& pose = {}, float bevel = 0);
  /// A capped pipe along a path, tapering to `endRadius` when that is not negative.
  MeshBuilder& tube(const std::vector<Vec3>& path, float radius, int sides = 6, float endRadius = -1);
  /// A skin over rows of equally many points, left to right and top to bottom as seen from its front; `closed`
  /// joins the ends of each row.
  MeshBuilder& surface(const std::vector<std::vector<Vec3>>& rows, bool closed, const Pose& pose = {});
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

 private:
  struct Brush {
    Color bottom{1};
    Color top{1};
    std::optional<Vec2> texel;
    std::uint8_t glow = 0;
    std::uint8_t bone = 0;
    bool smooth = false;
  };
  /// Where a shape begins in the mesh.
  struct Mark {
    std::size_t vertex;
    std::size_t index;
  };

  Mark mark() const { return {mesh_.vertices.size(), mesh_.indices.size()}; }
  std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Leaves out the half that has no area, as at the pole of a sphere.
  void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  /// A flat, convex face with vertices of its own.
  void addFace(std::span<const Vec3> corners);
  void addFace(std::initializer_list<Vec3> corners) { addFace(std::span(corners.begin(), corners.size())); }
  void addSmoothLathe(const std::vector<Vec2>& profile, const std::vector<Vec2>& circle);
  void addSurface(const std::vector<std::vector<Vec3>>& rows, bool closed);
  void addSmoothSurface(const std::vector<std::vector<Vec3>>& rows, bool closed);
  void addTexturedQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles);
  void place(Mark from, const Pose& pose);
  /// Places and paints the shape that began at `from`.
  MeshBuilder& finish(Mark from, const Pose& pose);

  Mesh mesh_;
  Brush brush_;
};

}  // namespace trevant
