/*
 * Gives interface tests a quick way to build canvases, rectangles, touch targets and buttons. The
 * helpers stack on one another: a button is a target, a target is a rectangle with an image that
 * takes touches, and a rectangle is a child of the given parent.
 */
#pragma once

#include "drive/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace trevant {

/// On the display of 540 by 960, a canvas unit is half a pixel.
class UiTest : public EngineTest {
 protected:
  // Anchors at opposite corners and no size of its own make the rectangle cover its parent.
  static constexpr Anchoring whole{{0, 0}, {1, 1}, Vec2(0.5F), {}, {}};

  static Object& addCanvas(int order = 0, Handle<Object> parent = {}) {
    Object& root = createObject("Canvas", parent);
    root.add<Canvas>().sortingOrder = order;
    root.add<RectTransform>(whole);
    return root;
  }
  static Object& addRect(Object& parent, const Anchoring& place, std::string name = "Rect") {
    Object& object = parent.child(std::move(name));
    object.add<RectTransform>(place);
    return object;
  }
  static Object& addTarget(Object& parent, const Anchoring& place, std::string name = "Target") {
    Object& object = addRect(parent, place, std::move(name));
    object.add<Image>().raycastTarget = true;
    return object;
  }
  // Not static like the others, because every button adds to the one `clicks` of the fixture.
  Button& addButton(Object& parent, const Anchoring& place) {
    auto& button = addTarget(parent, place, "Button").add<Button>();
    button.onClick.connect(button, [this] { ++clicks; });
    return button;
  }

  Driver driver;
  int clicks = 0;
  const Vec2 middle{270, 480};
};

}  // namespace trevant
