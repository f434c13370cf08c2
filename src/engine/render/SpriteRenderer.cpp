/*
 * Draws a sprite as one quad. A submit takes the scale from the object's axes, turns the quad to
 * the camera if asked, and drops it when out of view. Only then does it ask the sprite for a
 * texture, as that may have to be drawn first.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"

namespace trevant {
namespace {

/// A sprite that passes the lens is not worth drawing any sharper than this.
constexpr float mostPixels = 1024;

MaterialPtr plainSpriteMaterial() {
  return sharedMaterial("Sprite", [](Material& material) {
    material.shading = Shading::unlit;
    material.blending = Blending::alpha;
  });
}

}  // namespace

SpriteRenderer::SpriteRenderer(SpritePtr art, MaterialPtr material) : sprite(std::move(art)) {
  materials = {material ? std::move(material) : plainSpriteMaterial()};
}

Bounds SpriteRenderer::bounds() const { return object().placement().bounds(Bounds::around({}, {size, 0})); }

void SpriteRenderer::submit(DrawList& list) {
  if (!sprite || tint.a <= 0) return;
  Placement placement = object().drawPlacement();
  const Vec2 scale(glm::length(placement.basis[0]), glm::length(placement.basis[1]));
  if (faceCamera) {
    const Mat3& axes = list.cameraAxes();
    // Only the direction comes from the camera; the object's scale is kept. The third axis needs
    // none, since the quad is flat.
    placement.basis = Mat3(axes[0] * scale.x, axes[1] * scale.y, axes[2]);
  }
  if (!list.sees(Bounds::around({}, {size, 0}), placement, *materials.front())) return;

  // A size of 2 at 100 pixels per unit covers 200 pixels; for art 64 units wide that is a density
  // of 3.125.
  const Vec2 pixels = glm::min(glm::abs(size) * scale * list.pixelsPerUnit(placement.origin), mostPixels);
  const Vec2 density = pixels / sprite->size();
  const Vec2 half = size * 0.5F;
  const std::array<QuadVertex, 4> corners{{{{-half.x, half.y, 0}, {0, 0}},
                                           {{half.x, half.y, 0}, {1, 0}},
                                           {{half.x, -half.y, 0}, {1, 1}},
                                           {{-half.x, -half.y, 0}, {0, 1}}}};
  // The larger density keeps the more stretched direction sharp.
  list.addQuads(*this, sprite->texture(std::max(density.x, density.y)), corners, placement);
}

}  // namespace trevant
