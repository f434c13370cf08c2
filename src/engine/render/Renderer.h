#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace trevant {

class DrawList;

/// Something that the cameras whose mask holds its object's layer draw, while it is running.
class Renderer : public Component {
 public:
  /// Shared with other renderers; the first is the main one.
  std::vector<MaterialPtr> materials;
  /// Multiplies the material's colour for this renderer alone, without breaking a batch.
  Color tint{1};
  /// Orders transparent renderers of one queue.
  int sortingOrder = 0;

  /// The main material, made this renderer's own copy at first use.
  Material& ownMaterial();
  /// In the world.
  virtual Bounds bounds() const = 0;
  virtual void submit(DrawList& list) = 0;

 private:
  MaterialPtr ownCopy_;
};

/// Renderers with the same mesh and material are drawn together, as instances.
class MeshRenderer final : public Renderer {
 public:
  MeshRenderer(MeshPtr shape, MaterialPtr material);

  MeshPtr mesh;

  Bounds bounds() const override;
  void submit(DrawList& list) override;
};

}  // namespace trevant
