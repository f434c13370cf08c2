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

  friend bool operator==(const Anchoring&, const Anchoring&) = default;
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
  /// A movement on the display in this object's own units.
  Vec2 fromPixels(Vec2 pixels) const;

  /// Places every active rectangle on and under `object`.
  static void layOutTree(Object& object);
  /// `rect`, for a caller that already knows the parent's.
  Rect rectWithin(const Rect& parent) const;

  void onEnable() override;
  void onDisable() override;

 private:
  static void layOutChildren(Object& object, const Rect& rect);
  Rect parentRect() const;
  Vec2 anchorPoint(const Rect& parent) const;
  /// How far the object was moved since it was last placed.
  Vec2 drift() const;
  void place(const Rect& parent);

  Anchoring anchoring_;
  Vec2 placedAt_{};
};

}  // namespace trevant
