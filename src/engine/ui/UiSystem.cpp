/*
 * Turns the touches of a frame into pointer and drag calls on scene components. `beginFrame`
 * hit-tests each touch that matters and hands it to `begin`, `move` or `end`, which share the
 * finger's `Press` and reach the components through `hover` and `tell`. `endFrame` passes each
 * canvas its hold flag and lays the canvases out when that is due. `canvases` sorts the shared
 * list back to front, and both the hit test and the back key rely on that order: the last match is
 * the one on top.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace trevant {
namespace {

/// A finger that stays within this share of the display's width has not moved.
constexpr float slop = 0.02F;

/// The nearest running `Handler` on an object or above it.
template <class Handler>
Handle<Component> nearest(Handle<Object> object) {
  // The search goes upwards one object at a time; on the same object the first matching component
  // wins.
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->running() && dynamic_cast<Handler*>(component.get()) != nullptr) return *component;
    }
  }
  return {};
}

// Returns the object and not the component, because `tell` notifies each running pointer handler
// on it.
Handle<Object> receiverOf(const Handle<Object>& target) {
  const Handle<Component> handler = nearest<PointerHandler>(target);
  return handler ? Handle<Object>(handler->object()) : nullptr;
}

/// A handler that fails is logged like any component; the frame goes on.
template <class Call>
void guarded(Call call) {
  try {
    call();
  } catch (const std::exception& failure) {
    logError("A pointer event failed: {}", failure.what());
  }
}

void tell(const Handle<Object>& receiver, void (PointerHandler::*notice)(const PointerEvent&),
          const PointerEvent& event) {
  // The receiver and the number of components are read again on each turn, since the handler just
  // called may have changed them.
  for (std::size_t i = 0; receiver && i < receiver->components().size(); ++i) {
    Component& component = *receiver->components()[i];
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (handler != nullptr && component.running()) guarded([&] { (handler->*notice)(event); });
  }
}

void tell(const Handle<DragHandler>& dragger, void (DragHandler::*notice)(const PointerEvent&),
          const PointerEvent& event) {
  if (dragger) guarded([&] { (*dragger.*notice)(event); });
}

// The limit grows with the display: at a width of 1000 a finger has moved once it is more than
// about 20 away.
bool farApart(Vec2 a, Vec2 b) { return glm::distance(a, b) > slop * static_cast<float>(display().size.x); }

/// While game time is held, only the canvases that hold it are alive.
bool takesInput(const Canvas& canvas) { return !gameTime().held() || canvas.holdsGame || canvas.outermost().holdsGame; }

}  // namespace

void UiSystem::add(Canvas& canvas) {
  canvases_.emplace_back(canvas);
  layoutDue_ = true;
}

void UiSystem::remove(Canvas& canvas) { std::erase(canvases_, Handle<Canvas>(canvas)); }

std::vector<Handle<Canvas>> UiSystem::canvases() {
  // The serial decides between equal sorting orders, so their order does not depend on how the
  // list was sorted before. Callers get a copy, which stays whole if a canvas is added or removed
  // while they walk it.
  std::ranges::sort(canvases_, {},
                    [](const auto& canvas) { return std::pair(canvas->sortingOrder, canvas->serial()); });
  for (const auto& canvas : canvases_) canvas->layOut();
  return canvases_;
}

// With no screen up, everyone sees the key; otherwise only objects under the top screen do. If
// game time was held without such a screen, nobody does.
bool UiSystem::seesBackKey(const Object& asker) const {
  return !screenWasUp_ || (topScreen_ && asker.isUnder(*topScreen_));
}

void UiSystem::chooseBackKeyScreen() {
  topScreen_ = nullptr;
  for (const auto& canvas : canvases()) {
    // No early exit: the list runs back to front, so the last match is the top screen.
    if ((canvas->screen || canvas->holdsGame) && takesInput(*canvas)) topScreen_ = canvas->object();
  }
  screenWasUp_ = topScreen_ || gameTime().held();
}

void UiSystem::beginFrame() {
  // Chosen only when the key goes down or up, so the answer stays the same for all who ask while
  // screens open and close in between.
  if (input().rawPressed(Key::back) || input().rawReleased(Key::back)) chooseBackKeyScreen();
  for (const Touch& touch : input().rawTouches()) {
    Press& press = presses_[touch.finger];
    if (touch.phase == TouchPhase::began) press = {.start = touch.position, .last = touch.position};
    // A finger that began on nothing is ignored until it lifts. Its entry stays in the map, and
    // the next `began` overwrites it.
    const bool concernsNobody = touch.phase != TouchPhase::began && !press.pressed && !press.dragger;
    if (touch.phase == TouchPhase::stationary || concernsNobody) continue;

    const PointerEvent event{touch.position, touch.position - press.last, hitTest(touch.position)};
    if (touch.phase == TouchPhase::began) {
      begin(press, event);
    } else {
      move(press, event);
    }
    // An ending touch has gone through `move` first, so its last position is handled before the
    // release.
    if (touch.phase == TouchPhase::ended) end(press, event);
  }
}

void UiSystem::begin(Press& press, const PointerEvent& event) {
  const Handle<Component> dragger = nearest<DragHandler>(event.target);
  press.dragger = {dynamic_cast<DragHandler*>(dragger.get()), dragger.get()};
  // The pressed object and the dragger are looked up separately and may be different objects, such
  // as a button inside a draggable list.
  press.pressed = receiverOf(event.target);
  hover(press, press.pressed, event);
  tell(press.pressed, &PointerHandler::onPointerDown, event);
}

void UiSystem::move(Press& press, const PointerEvent& event) {
  const bool moved = farApart(event.position, press.start);
  // `last` stays put while the finger is within the limit, so the first drag covers the whole way.
  // With a limit of 20, a finger going from 100 to 110 and then to 140 reports nothing and then a
  // delta of 40. Once a drag runs, small moves count too.
  if (!moved && !press.dragging) return;
  if (press.dragger && !press.dragging) {
    press.dragging = true;
    // The press is given up before the drag begins: with `pressed` empty, `end` can send neither a
    // second release nor a click.
    tell(std::exchange(press.pressed, nullptr), &PointerHandler::onPointerUp, event);
    hover(press, nullptr, event);
    tell(press.dragger, &DragHandler::onBeginDrag, event);
  }
  if (press.dragging) {
    tell(press.dragger, &DragHandler::onDrag, event);
  } else {
    hover(press, receiverOf(event.target), event);
  }
  press.last = event.position;
}

void UiSystem::end(Press& press, const PointerEvent& event) {
  if (press.dragging) tell(press.dragger, &DragHandler::onEndDrag, event);
  tell(press.pressed, &PointerHandler::onPointerUp, event);
  // A button that slid from under a resting finger is still pressed; one that another screen covered is not.
  const bool covered = event.target && press.pressed && &event.target->root() != &press.pressed->root();
  // Tested after the release was told, because that handler may have doomed the object. `hovered`
  // is still the pressed object if the finger never left the limit.
  if (press.pressed && press.hovered == press.pressed && !covered && !press.pressed->doomed()) {
    tell(press.pressed, &PointerHandler::onPointerClick, event);
  }
  hover(press, nullptr, event);
  press = {};
}

void UiSystem::hover(Press& press, const Handle<Object>& receiver, const PointerEvent& event) {
  if (receiver == press.hovered) return;
  // `hovered` is replaced before anyone is told, so the handlers run with the new state in place.
  // Exit comes before enter.
  tell(std::exchange(press.hovered, receiver), &PointerHandler::onPointerExit, event);
  tell(receiver, &PointerHandler::onPointerEnter, event);
}

void UiSystem::endFrame() {
  // Stands before the early return below, because the flag has to be passed on in each frame, not
  // only when a layout is due.
  for (const auto& canvas : canvases_) canvas->holdGame(canvas->holdsGame);
  if (!layoutDue_ && laidOutFor_ == display().size) return;
  for (const auto& canvas : canvases_) canvas->layOut();
  layoutDue_ = false;
  laidOutFor_ = display().size;
}

void requestLayout() { service<UiSystem>().requestLayout(); }

Handle<Object> hitTest(Vec2 screen) {
  Handle<Object> hit;
  for (const auto& canvas : service<UiSystem>().canvases()) {
    if (!takesInput(*canvas)) continue;
    walkCanvas(*canvas, [&](const PlacedGraphic& placed) {
      if (placed.graphic.raycastTarget && placed.takesPointer && (!placed.clip || placed.clip->contains(screen)) &&
          placed.space.covers(placed.rect, screen)) {
        // A later match replaces an earlier one, so the graphic visited last is hit. Canvases that
        // take no input are passed over and do not block those behind them.
        hit = placed.graphic.object();
      }
    });
  }
  return hit;
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const auto& canvas : service<UiSystem>().canvases()) {
    walkCanvas(*canvas, [&texts](const PlacedGraphic& placed) {
      const auto* label = dynamic_cast<const Text*>(&placed.graphic);
      if (label != nullptr && !label->text.empty() && placed.visible()) texts.push_back(label->text);
    });
  }
  return texts;
}

}  // namespace trevant
