/*
 * Gathers pieces under one joined box. A submit tests that box first, and only then places the
 * pieces in the world one by one.
 */
#include "engine/render/ScatterRenderer.h"

#include "engine/render/DrawList.h"

namespace trevant {

void Scatter::add(const Piece& piece) {
  const Bounds placed = Placement{piece.basis, piece.at}.bounds(piece.mesh->bounds);
  // The first piece's box replaces the default one, which thus never counts in the join.
  bounds = pieces.empty() ? placed : bounds.joined(placed);
  pieces.push_back(piece);
}

ScatterRenderer::ScatterRenderer(ScatterPtr layout, MaterialPtr material) : scatter(std::move(layout)) {
  materials = {std::move(material)};
}

Bounds ScatterRenderer::bounds() const { return object().placement().bounds(scatter->bounds); }

void ScatterRenderer::submit(DrawList& list) {
  const Placement& whole = object().drawPlacement();
  if (!list.sees(scatter->bounds, whole, *materials.front())) return;
  for (const Scatter::Piece& piece : scatter->pieces) {
    // The offset is widened to double only for the sum.
    list.addMesh(*this, piece.mesh, {whole.basis * piece.basis, whole.origin + DVec3(whole.basis * piece.at)});
  }
}

}  // namespace trevant
