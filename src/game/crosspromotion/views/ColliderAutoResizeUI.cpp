/*
 * Copies the rectangle's size to the box and, for a strip stretched along one axis and pinned to
 * an edge on the other, shifts the box outwards by half its size.
 */
#include "game/crosspromotion/views/ColliderAutoResizeUI.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"

namespace trevant::CrossPromotion {
namespace {

bool spans(const Anchoring& place, int axis) { return place.anchorMin[axis] == 0 && place.anchorMax[axis] == 1; }

/// -1 at the parent's low edge on that axis, 1 at its high edge, else 0.
float side(const Anchoring& place, int axis) {
  const float anchor = place.anchorMin[axis];
  return anchor == place.anchorMax[axis] && (anchor == 0 || anchor == 1) ? 2 * anchor - 1 : 0;
}

}  // namespace

void ColliderAutoResizeUI::AutoResizeCollider() const {
  const Anchoring place = m_rectTransform->anchoring();
  // A strip of 300 by 50 that spans x with both y anchors at 0 gives (0, -1), hence an offset of
  // -25 in y.
  const Vec2 outwards(spans(place, 1) ? side(place, 0) : 0, spans(place, 0) ? side(place, 1) : 0);
  m_collider->size = m_rectTransform->rect().size();
  m_collider->offset = outwards * m_collider->size * 0.5F;
}

}  // namespace trevant::CrossPromotion
