/*
 * Measures and draws a text through one geometry object, refilled with the current text, style and
 * box before each use, so that size, fit and drawing follow the same layout.
 */
#include "engine/ui/Brush.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace trevant {
namespace {

Rect boxOf(const Object& object) {
  const auto rect = object.get<RectTransform>();
  return rect ? rect->rect() : Rect{};
}

}  // namespace

TextGeometry& Text::geometry(const Rect& box) const {
  geometry_.set(text, style, {box.min, box.max, wrap, truncate, bestFit ? maxSize : 0, minSize});
  return geometry_;
}

bool Text::fits() const { return text.empty() || geometry(boxOf(object())).layout().fits; }

int Text::shownSize() const { return geometry(boxOf(object())).layout().size; }

void Text::paint(Brush& brush) const {
  TextGeometry& shape = geometry(brush.rect());
  if (shape.layout().letters.empty()) return;
  // One shift, taken from the first letter, moves all quads alike and so keeps the distances
  // between them; the check above makes `front` valid.
  const Vec2 shift = brush.snap(shape.layout().letters.front().pen);
  for (const TextQuad& quad : shape.quads(brush.density())) {
    brush.quad(quad.texture, {quad.place.min + shift, quad.place.max + shift}, quad.uv, quad.colorIn(brush.color()));
  }
}

}  // namespace trevant
