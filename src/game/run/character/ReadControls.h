#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace trevant {

/// The gestures made since the character's last step, which consumes them.
struct cControls {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool doubleTap = false;

  static cControls& flags();
  static void Reset() { flags() = {}; }
};

/// Turns swipes, double taps and their keys into the flags of `cControls` while it is enabled. It sits on the HUD.
class ReadControls final : public Component {
 public:
  /// "Desplazamiento": how many pixels a finger must pass to make a swipe.
  int MinTouchDesplazamiento = 50;
  float MaxTouchDoubleTapTimer = 0.5F;

  void update() override;

 private:
  /// "Leer": to read. The arrows are swipes and the space bar a double tap.
  static void leerKeys();
  void testSwipe(Vec2 position);
  void endTouch();

  float _firstX = 0;
  float _firstY = 0;
  /// Runs while a first tap waits for its second.
  float _doubleTapTimer = 0;
  /// A touch is down that has not become a swipe.
  bool _firstTouched = false;
};

/// A trigger that switches the HUD's touch reader as the character passes.
class InputControl final : public Component {
 public:
  enum class eAction { enableInput, desableInput };

  eAction m_Action = eAction::enableInput;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace trevant
