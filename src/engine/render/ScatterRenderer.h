#pragma once

#include "engine/render/Renderer.h"

namespace trevant {

/// Many meshes, each at its own place in one object's space.
struct Scatter {
  struct Piece {
    MeshPtr mesh;
    Mat3 basis{1};
    Vec3 at{};
  };

  void add(const Piece& piece);

  std::vector<Piece> pieces;
  Bounds bounds;
};

using ScatterPtr = std::shared_ptr<const Scatter>;

/// Draws a shared scatter. Its pieces are culled and instanced one by one, but cost the world no objects.
class ScatterRenderer final : public Renderer {
 public:
  ScatterRenderer(ScatterPtr layout, MaterialPtr material);

  ScatterPtr scatter;

  Bounds bounds() const override;
  void submit(DrawList& list) override;
};

}  // namespace trevant
