#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace trevant {

class Camera;
struct Frame;

struct QuadVertex {
  Vec3 position{};
  Vec2 uv{};
  Color color{1};
};

/// What one camera is to draw. Everything takes the main material, tint and sorting order of its `owner`; what the
/// camera cannot see is dropped, and what can share a draw call does.
class DrawList {
 public:
  DrawList(const Camera& camera, Frame& frame);

  /// The camera's right, up and forward in the world.
  const Mat3& cameraAxes() const { return eye_.basis; }
  /// How many pixels a world unit covers at that place.
  float pixelsPerUnit(DVec3 at) const;
  /// Whether any of a box can be seen, once the material has bent and fogged it.
  bool sees(const Bounds& local, const Placement& placement, const Material& material) const;

  void addMesh(const Renderer& owner, const MeshPtr& mesh, const Placement& placement);
  /// Each bone's matrix moves its vertices within the space of `placement`.
  void addSkinnedMesh(const Renderer& owner, const MeshPtr& mesh, const Placement& placement,
                      std::span<const Mat4> bones);
  /// Four corners for each quad, in order around it, in the space of `placement`; seen from both sides. Without a
  /// texture they show the material's.
  void addQuads(const Renderer& owner, const TexturePtr& texture, std::span<const QuadVertex> corners,
                const Placement& placement);

  /// Sorts what was added and appends it to the frame as one pass.
  void finish();

 private:
  struct Item {
    const Material* material = nullptr;
    MeshPtr mesh;
    TexturePtr texture;
    Mat3 basis{1};
    Vec3 offset{};
    Color tint{1};
    int queue = 0;
    int order = 0;
    float depth = 0;
    bool mirrored = false;
    /// Its material, texture and mesh, numbered in the order in which they were first submitted.
    std::array<std::size_t, 3> ranks{};
    /// Its corners in `corners_`, or its bones in the frame.
    std::size_t first = 0;
    std::size_t count = 0;
  };

  Item& add(const Renderer& owner, const Placement& placement);
  void rankItems();
  static bool drawnBefore(const Item& a, const Item& b);
  void append(const Item& item);

  const Camera& camera_;
  Frame& frame_;
  Placement eye_;
  Mat4 viewProjection_{1};
  std::vector<Vec4> planes_;
  std::vector<Item> items_;
  std::vector<Vertex> corners_;
};

}  // namespace trevant
