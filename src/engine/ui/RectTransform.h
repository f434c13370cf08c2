#pragma once

#include "engine/scene/Object.h"

namespace trevant {

/// A rectangle in canvas units, tied to fractions of its parent's rectangle; y grows upwards.
struct Anchoring {
  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};
  /// Of the pivot, from its place between the anchors.
  Vec2 position{};
  /// Added to the size between the anchors.
  Vec2 sizeDelta{100};
};

/// Gives an object a rectangle and keeps its local x and y at the pivot. Moving the object by any other means
/// moves the anchored position with it.
class RectTransform final : public Component {
 public:
  explicit RectTransform(const Anchoring& anchoring = {});

  Anchoring anchoring() const;
  void setAnchoring(const Anchoring& anchoring);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const;
  void setSizeDelta(Vec2 size);
  /// Around the pivot, in the object's own space.
  Rect rect() const;
  /// The box around it in pixels of the display.
  Rect screenRect() const;
};

}  // namespace trevant
