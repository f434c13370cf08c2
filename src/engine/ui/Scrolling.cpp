/*
 * Arranges stacks and moves lists and pages under a finger. Both draggable types work alike: drag
 * events move the content and add up the distance, and `update` turns that sum into a speed while
 * the finger is down. After release a list glides on and springs back to its ends, while the
 * carousel picks a page and approaches it. All rates use unscaled time, so scrolling does not
 * depend on game time.
 */
#include "engine/ui/Scrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"

namespace trevant {
namespace {

/// Rates of approach, each a second.
constexpr float friction = 3;
constexpr float springBack = 12;
constexpr float speedSmoothing = 20;
/// The share of a drag that gets through beyond an end.
constexpr float resistance = 0.4F;
/// A flick carries the carousel as far as it would go in this time.
constexpr float flickSeconds = 0.15F;
constexpr float restingSpeed = 1;

/// The share of the way that an approach at `rate` covers in this frame.
float approach(float rate) { return 1 - std::exp(-rate * gameTime().unscaledDelta()); }

/// Folds what the finger moved in this frame into its speed.
void trackSpeed(float& speed, float& moved) {
  const float seconds = gameTime().unscaledDelta();
  // Frames without movement pull the speed towards zero, so a finger that rests before lifting
  // causes no flick. If no time has passed, the movement is kept for the next frame.
  if (seconds > 0) speed = blend(speed, std::exchange(moved, 0.0F) / seconds, approach(speedSmoothing));
}

void setX(Object& object, float x) {
  if (const auto rect = object.get<RectTransform>()) {
    rect->setAnchoredPosition({x, rect->anchoredPosition().y});
  } else if (const Vec3 at = object.localPosition(); at.x != x) {
    object.setLocalPosition({x, at.y, at.z});
  }
}

}  // namespace

void StackLayout::arrange() {
  const int along = horizontal ? 0 : 1;
  float reached = padding;
  bool any = false;
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    const Object& child = object().childAt(i);
    const auto rect = child.get<RectTransform>();
    if (!rect || !child.activeSelf()) continue;
    // True from the second child on, so spacing only goes between children.
    if (std::exchange(any, true)) reached += spacing;
    Anchoring place = rect->anchoring();
    const float length = place.sizeDelta[along];
    // Equal anchors make the size delta the whole length along the stack. They sit at the starting
    // edge: left, or top.
    place.anchorMin[along] = place.anchorMax[along] = horizontal ? 0 : 1;
    // Finds the pivot from the starting edge. With padding 10, spacing 5, pivots 0.5 and heights
    // 100 and 50, the children go to -60 and -140, and the stack becomes 175 high.
    place.position[along] = horizontal ? reached + length * place.pivot.x : -reached - length * (1 - place.pivot.y);
    rect->setAnchoring(place);
    reached += length;
  }
  if (const auto own = object().get<RectTransform>()) {
    Vec2 size = own->sizeDelta();
    size[along] = reached + padding;
    own->setSizeDelta(size);
  }
}

void ScrollList::update() {
  if (!content) return;
  if (dragging_) {
    // During a drag `onDrag` does the moving; only the speed is measured here.
    trackSpeed(speed_, dragged_);
    return;
  }
  const float excess = overshoot();
  // Beyond an end the speed dies off at rate 24 instead of 3, so the spring soon takes over.
  speed_ *= 1 - approach(excess != 0 ? 2 * springBack : friction);
  if (std::abs(speed_) < restingSpeed) speed_ = 0;
  // The last gap of under one unit is closed at once, as the approach alone would never quite
  // arrive. A gap of 100 shrinks by about 18 in a frame of 1/60 second.
  move(speed_ * gameTime().unscaledDelta() + (std::abs(excess) < 1 ? excess : excess * approach(springBack)));
}

void ScrollList::onBeginDrag(const PointerEvent& /*event*/) {
  dragging_ = true;
  speed_ = 0;
}

void ScrollList::onDrag(const PointerEvent& event) {
  if (!content) return;
  const float by = content->fromPixels(event.delta)[horizontal ? 0 : 1] * (overshoot() != 0 ? resistance : 1);
  // Counted after resistance, so the speed at release matches what the content really did.
  dragged_ += by;
  move(by);
}

void ScrollList::onEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

float ScrollList::overshoot() const {
  const Rect view = object().get<RectTransform>()->rect();
  // Compared directly with the view's rectangle, so the content must sit directly under this
  // object.
  const Vec2 origin = content->object().localPosition();
  const Rect own = content->rect();
  // Positive gaps show the list's ground. Content shorter than the view rests at its start: the left or the top.
  const float startGap = horizontal ? origin.x + own.min.x - view.min.x : view.max.y - origin.y - own.max.y;
  const float spare = std::max(0.0F, (own.size() - view.size())[horizontal ? 0 : 1]);
  // The start gap may lie between `-spare` and 0. With a view of 400 and content of 1000, `spare`
  // is 600: a gap of 30 leaves 30, and one of -650 leaves -50.
  const float excess = startGap - std::clamp(startGap, -spare, 0.0F);
  // The sign flips because closing a gap at the left means moving towards negative x, but closing
  // one at the top means moving up.
  return horizontal ? -excess : excess;
}

void ScrollList::move(float by) {
  if (by != 0) content->setAnchoredPosition(content->anchoredPosition() + (horizontal ? Vec2(by, 0) : Vec2(0, by)));
}

void Carousel::addPage(Object& page) {
  if (page.parent() != content) page.setParent(content, Keep::local);
  placePages();
}

void Carousel::goToPage(int index) {
  // The inner maximum keeps the range valid without pages; the index is then 0.
  const int clamped = std::clamp(index, 0, std::max(0, pageCount() - 1));
  // `page_` is already the new one when listeners run.
  if (clamped != std::exchange(page_, clamped)) onPageChanged.emit(page_);
}

void Carousel::jumpToPage(int index) {
  goToPage(index);
  scroll_ = static_cast<float>(page_);
  placePages();
}

int Carousel::pageCount() const { return content ? static_cast<int>(content->childCount()) : 0; }

void Carousel::update() {
  if (dragging_) {
    trackSpeed(speed_, dragged_);
  } else {
    const auto target = static_cast<float>(page_);
    // The distance is in pages, so the step converts it to units; under one unit it snaps to the
    // target.
    scroll_ = std::abs(target - scroll_) * pageStep < 1 ? target : blend(scroll_, target, approach(springBack));
  }
  placePages();
}

void Carousel::onBeginDrag(const PointerEvent& /*event*/) {
  dragging_ = true;
  speed_ = 0;
}

void Carousel::onDrag(const PointerEvent& event) {
  const bool beyondEnd = scroll_ < 0 || scroll_ > static_cast<float>(pageCount() - 1);
  // Negative because a finger moving left leads to later pages: 150 units left at a step of 300 is
  // half a page forward.
  const float by = -object().get<RectTransform>()->fromPixels(event.delta).x / pageStep * (beyondEnd ? resistance : 1);
  dragged_ += by;
  scroll_ += by;
}

void Carousel::onEndDrag(const PointerEvent& /*event*/) {
  dragging_ = false;
  // Looks ahead by the flick: at 0.3 with 2 pages a second it reaches 0.6 and picks page 1.
  // `update` then glides there.
  goToPage(roundHalfEven(scroll_ + speed_ * flickSeconds));
}

void Carousel::placePages() {
  if (!content) return;
  for (std::size_t i = 0; i < content->childCount(); ++i) setX(content->childAt(i), static_cast<float>(i) * pageStep);
  // The row moves against the scroll, so page i stands at (i - scroll) steps and the current one
  // ends at 0.
  setX(*content, -scroll_ * pageStep);
}

}  // namespace trevant
