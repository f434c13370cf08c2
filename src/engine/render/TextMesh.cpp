/*
 * Lays text out around its object's origin and draws it as textured quads. The fields are public
 * and may change at any time, so both the bounds and a submit first pass them to the geometry,
 * which compares them and does nothing if they are the same. A submit then picks a pixel density,
 * scales the quads to the object's units and sends them on in runs that share a texture.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace trevant {
namespace {

constexpr float pointsPerUnit = 10;
// Also keeps a density of 0 away from the logarithm.
constexpr float lowestDensity = 1.0F / 16;

MaterialPtr textMaterial() {
  return sharedMaterial("Text", [](Material& material) {
    material.shading = Shading::unlit;
    material.blending = Blending::alpha;
  });
}

/// A text that comes nearer is drawn again only each time its size has doubled.
float steadyDensity(float density) { return std::exp2(std::ceil(std::log2(std::max(density, lowestDensity)))); }

}  // namespace

TextMesh::TextMesh() { materials = {textMaterial()}; }

float TextMesh::unitsPerPoint() const { return characterSize / pointsPerUnit; }

Bounds TextMesh::bounds() const {
  geometry_.set(text, style, {});
  const Rect extent = geometry_.layout().extent;
  return object().placement().bounds(
      {Vec3(extent.min * unitsPerPoint(), offsetZ), Vec3(extent.max * unitsPerPoint(), offsetZ)});
}

void TextMesh::submit(DrawList& list) {
  if (text.empty()) return;
  geometry_.set(text, style, {});
  const Placement& placement = object().drawPlacement();
  const float scale = unitsPerPoint();
  // Pixels for each unit of the layout, by the object's vertical scale. At 50 pixels per unit and
  // 0.1 units per point this is 5, which is stepped up to 8.
  const float density = list.pixelsPerUnit(placement.origin) * glm::length(placement.basis[1]) * scale;
  const std::vector<TextQuad>& quads = geometry_.quads(steadyDensity(density));

  std::vector<QuadVertex> corners;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const TextQuad& quad = quads[i];
    // The corners go round the rectangle, and position and texture are mixed by the same factors.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      corners.push_back({Vec3(glm::mix(quad.place.min, quad.place.max, corner) * scale, offsetZ),
                         glm::mix(quad.uv.min, quad.uv.max, corner), quad.color});
    }
    // Only neighbours are joined, which keeps the order from back to front. The last quad has no
    // successor and so sends off the final run.
    if (i + 1 < quads.size() && quads[i + 1].texture == quad.texture) continue;
    list.addQuads(*this, quad.texture, corners, placement);
    corners.clear();
  }
}

}  // namespace trevant
