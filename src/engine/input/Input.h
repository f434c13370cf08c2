#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace trevant {

enum class TouchPhase { began, moved, stationary, ended };
enum class Key { back, left, right, up, down, space, count };

/// Positions are pixels of the display, from its bottom-left corner.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position{};
  Vec2 delta{};
};

/// Fingers and keys as of this frame. The mouse is a finger. A finger shows one phase a frame, so even the
/// quickest tap is seen beginning and then ending. While game time is held the game sees none of it.
class Input final : public System {
 public:
  bool multiTouch = true;

  std::span<const Touch> touches() const;
  /// Where the last finger or the mouse was seen.
  Vec2 pointer() const { return pointer_; }
  bool pressed(Key key) const;
  bool released(Key key) const;
  bool down(Key key) const;

  /// For the interface toolkit, which must also serve the screens that hold the game.
  std::span<const Touch> rawTouches() const { return touches_; }
  bool rawPressed(Key key) const { return pressed_[index(key)]; }
  bool rawReleased(Key key) const { return released_[index(key)]; }

  /// Events from the window or a driver; they show from the next frame on.
  void feedTouch(int finger, TouchPhase phase, Vec2 position);
  void feedKey(Key key, bool down);

  void beginFrame() override;

 private:
  using Keys = std::bitset<static_cast<std::size_t>(Key::count)>;
  struct KeyEvent {
    Key key;
    bool down;
  };
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  /// False when the event has to wait for the next frame.
  bool apply(const Touch& event);
  void takeKeys();
  bool hidden() const;

  std::deque<Touch> touchEvents_;
  std::deque<KeyEvent> keyEvents_;
  std::vector<Touch> touches_;
  Vec2 pointer_{};
  Keys down_;
  Keys pressed_;
  Keys released_;
  bool heldAtFrameStart_ = false;
};

Input& input();

}  // namespace trevant
