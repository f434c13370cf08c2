/*
 * Gives a renderer its own material on demand, and passes a mesh with its object's placement to
 * the draw list.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"

namespace trevant {

Material& Renderer::ownMaterial() {
  MaterialPtr& main = materials.at(0);
  // A main material that was swapped since the last call differs from the copy, so it is copied
  // anew.
  if (main != ownCopy_) main = ownCopy_ = std::make_shared<Material>(*main);
  return *main;
}

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)) {
  materials = {std::move(material)};
}

Bounds MeshRenderer::bounds() const { return object().placement().bounds(mesh ? mesh->bounds : Bounds{}); }

void MeshRenderer::submit(DrawList& list) { list.addMesh(*this, mesh, object().drawPlacement()); }

}  // namespace trevant
