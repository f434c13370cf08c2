#pragma once

#include "engine/render/Renderer.h"

namespace trevant {

/// A mesh whose vertices follow bones, in one draw call. The mesh is modelled in its object's space around the
/// bones as they stand when the renderer is added.
class SkinnedMeshRenderer final : public Renderer {
 public:
  static constexpr std::size_t maxBones = 32;

  /// `space` is the object that the renderer is added to.
  SkinnedMeshRenderer(MeshPtr shape, MaterialPtr material, const Object& space, std::vector<Handle<Object>> bones);

  MeshPtr mesh;

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  std::vector<Handle<Object>> bones_;
  /// From the mesh's space into each bone's.
  std::vector<Mat4> intoBone_;
};

}  // namespace trevant
