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

  void arrange();
};

/// Drags `content` within this object's rectangle, with inertia and soft ends.
class ScrollList final : public Component, public DragHandler {
 public:
  Handle<RectTransform> content;
  bool horizontal = false;

  void update() override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;

 private:
  /// How far the content must move to be within its ends.
  float overshoot() const;
  void move(float by);

  float speed_ = 0;
  float dragged_ = 0;
  bool dragging_ = false;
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
  /// `goToPage` without the glide.
  void jumpToPage(int index);
  int page() const { return page_; }
  int pageCount() const;

  void update() override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;

 private:
  void placePages();

  int page_ = 0;
  /// In pages.
  float scroll_ = 0;
  float speed_ = 0;
  float dragged_ = 0;
  bool dragging_ = false;
};

}  // namespace trevant
