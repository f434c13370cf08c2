#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace trevant {

/// Drawing and the pointer end at this object's rectangle for everything under it.
class RectClip final : public Component {};

/// Lays the active children out one after the other and sizes its own rectangle to hold them.
class StackLayout final : public Component {
 public:
  bool horizontal = false;
  float spacing = 0;
  float padding = 0;
};

/// Drags `content` within this object's rectangle, with inertia and soft ends.
class ScrollList final : public Component, public DragHandler {
 public:
  Handle<RectTransform> content;
  bool horizontal = false;
};

/// A row of pages that glides under a finger and snaps one page to the middle, in real time.
class Carousel final : public Component, public DragHandler {
 public:
  /// The pages are its children.
  Handle<Object> content;
  float pageStep = 300;
  /// Only when the page really changes.
  Signal<int> onPageChanged;

  void addPage(Object& page);
  void goToPage(int index);
  int page() const;
  int pageCount() const;
};

}  // namespace trevant
