#pragma once

#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

namespace trevant {

class Canvas;

/// Turns touches into pointer events, gives the back key to the screen on top, and keeps the canvases laid out.
class UiSystem final : public System {
 public:
  void add(Canvas& canvas);
  void remove(Canvas& canvas);
  /// Back to front, laid out.
  std::vector<Handle<Canvas>> canvases();
  bool seesBackKey(const Object& asker) const;
  void requestLayout() { layoutDue_ = true; }

  void beginFrame() override;
  void endFrame() override;

 private:
  /// A finger, from its touch until it lifts.
  struct Press {
    Vec2 start{};
    Vec2 last{};
    Handle<Object> pressed;
    Handle<Object> hovered;
    Handle<DragHandler> dragger;
    bool dragging = false;
  };

  void chooseBackKeyScreen();
  static void begin(Press& press, const PointerEvent& event);
  static void move(Press& press, const PointerEvent& event);
  static void end(Press& press, const PointerEvent& event);
  static void hover(Press& press, const Handle<Object>& receiver, const PointerEvent& event);

  std::vector<Handle<Canvas>> canvases_;
  std::map<int, Press> presses_;
  Handle<Object> topScreen_;
  bool screenWasUp_ = false;
  bool layoutDue_ = false;
  IVec2 laidOutFor_{};
};

/// Has all canvases laid out at the end of this frame.
void requestLayout();

}  // namespace trevant
