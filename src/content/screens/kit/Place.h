#pragma once

#include "engine/ui/RectTransform.h"

/// Where things go. A canvas is at least 1080 by 1920 units: taller on a tall phone, wider on a tablet.
/// Each helper puts the MIDDLE of a rectangle of `size` at `at`, measured from that point of the parent; y is up.
namespace trevant::kit {

inline constexpr Vec2 canvasSize{1080, 1920};

inline Anchoring anchored(Vec2 anchor, Vec2 at, Vec2 size) { return {anchor, anchor, Vec2(0.5F), at, size}; }
inline Anchoring middle(Vec2 at, Vec2 size) { return anchored({0.5F, 0.5F}, at, size); }
inline Anchoring top(Vec2 at, Vec2 size) { return anchored({0.5F, 1}, at, size); }
inline Anchoring bottom(Vec2 at, Vec2 size) { return anchored({0.5F, 0}, at, size); }
inline Anchoring left(Vec2 at, Vec2 size) { return anchored({0, 0.5F}, at, size); }
inline Anchoring right(Vec2 at, Vec2 size) { return anchored({1, 0.5F}, at, size); }
inline Anchoring topLeft(Vec2 at, Vec2 size) { return anchored({0, 1}, at, size); }
inline Anchoring topRight(Vec2 at, Vec2 size) { return anchored({1, 1}, at, size); }
inline Anchoring bottomLeft(Vec2 at, Vec2 size) { return anchored({0, 0}, at, size); }
inline Anchoring bottomRight(Vec2 at, Vec2 size) { return anchored({1, 0}, at, size); }

/// The parent's rectangle without these margins.
inline Anchoring inset(float west, float south, float east, float north) {
  return {Vec2(0), Vec2(1), Vec2(0.5F), Vec2(west - east, south - north) * 0.5F, -Vec2(west + east, south + north)};
}
inline Anchoring fill(float margin = 0) { return inset(margin, margin, margin, margin); }
/// As wide as the parent, with its middle `y` from the parent's top or bottom edge.
inline Anchoring topBand(float y, float height) { return {{0, 1}, {1, 1}, Vec2(0.5F), {0, y}, {0, height}}; }
inline Anchoring bottomBand(float y, float height) { return {{0, 0}, {1, 0}, Vec2(0.5F), {0, y}, {0, height}}; }
/// Centred, `width` wide, and as tall as the parent without these margins.
inline Anchoring column(float width, float south, float north) {
  return {{0.5F, 0}, {0.5F, 1}, Vec2(0.5F), {0, (south - north) / 2}, {width, -(south + north)}};
}

/// An empty rectangle.
inline Object& group(Object& parent, std::string name, const Anchoring& place = fill()) {
  Object& object = parent.child(std::move(name));
  object.add<RectTransform>(place);
  return object;
}

}  // namespace trevant::kit
