#pragma once

#include "engine/scene/Component.h"

namespace trevant {
class BoxCollider2D;
class RectTransform;
}  // namespace trevant

namespace trevant::CrossPromotion {

/// Fits a 2D box to a rectangle of the interface. One that runs along an edge of its parent is moved beyond that edge.
class ColliderAutoResizeUI final : public Component {
 public:
  Handle<RectTransform> m_rectTransform;
  Handle<BoxCollider2D> m_collider;

  void AutoResizeCollider() const;
  void start() override { AutoResizeCollider(); }
};

}  // namespace trevant::CrossPromotion
