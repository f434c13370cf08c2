#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

struct PointerEvent {
  Vec2 position{};
  Vec2 delta{};
  /// The object under the pointer.
  Handle<Object> target;
};

/// A component that implements this hears of the pointer on graphics on or under its object.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerEnter(const PointerEvent& /*event*/) {}
  virtual void onPointerDown(const PointerEvent& /*event*/) {}
  virtual void onPointerUp(const PointerEvent& /*event*/) {}
  virtual void onPointerClick(const PointerEvent& /*event*/) {}
  virtual void onPointerExit(const PointerEvent& /*event*/) {}
};

/// A drag goes to the nearest of these above the pressed graphic, and cancels the click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent& /*event*/) {}
  virtual void onDrag(const PointerEvent& /*event*/) {}
  virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

/// The object whose graphic a touch at that pixel would reach.
Handle<Object> hitTest(Vec2 screen);
/// The texts that are on the display now, back to front.
std::vector<std::string> visibleTexts();

}  // namespace trevant
