/*
 * Gathers swipes, double taps and key presses into one shared set of flags. In each update the
 * double-tap timer runs down first, then the touches are tested, then the keys. The flags are only
 * raised here, so a gesture stays set until `cControls::Reset` clears it.
 */
#include "game/run/character/ReadControls.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/Tags.h"

namespace trevant {

cControls& cControls::flags() { return slot<cControls>(); }

void ReadControls::update() {
  _doubleTapTimer = std::max(_doubleTapTimer - gameTime().delta(), 0.0F);
  for (const Touch& touch : input().touches()) {
    if (touch.phase == TouchPhase::began) {
      _firstX = touch.position.x;
      _firstY = touch.position.y;
      _firstTouched = true;
    }
    // Tested before the end of the touch, so that a swipe completed by the last movement is not
    // counted as a tap as well.
    testSwipe(touch.position);
    if (touch.phase == TouchPhase::ended) endTouch();
  }
  leerKeys();
}

void ReadControls::leerKeys() {
  const Input& keys = input();
  cControls& flags = cControls::flags();
  flags.up |= keys.pressed(Key::up);
  flags.down |= keys.pressed(Key::down);
  flags.left |= keys.pressed(Key::left);
  flags.right |= keys.pressed(Key::right);
  flags.doubleTap |= keys.pressed(Key::space);
}

void ReadControls::testSwipe(Vec2 position) {
  const Vec2 moved = position - Vec2(_firstX, _firstY);
  if (!_firstTouched || glm::length(moved) <= static_cast<float>(MinTouchDesplazamiento)) return;
  _firstTouched = false;
  _doubleTapTimer = 0;
  cControls& flags = cControls::flags();
  if (std::abs(moved.x) > std::abs(moved.y)) {
    (moved.x > 0 ? flags.right : flags.left) = true;
  } else {
    (moved.y > 0 ? flags.up : flags.down) = true;
  }
}

void ReadControls::endTouch() {
  // False once the touch has become a swipe.
  if (!std::exchange(_firstTouched, false)) return;
  const bool secondTap = _doubleTapTimer > 0;
  cControls::flags().doubleTap |= secondTap;
  // With 0.5, taps that end 0.3 seconds apart make a double tap. The zero then makes a third tap
  // the first of a new pair.
  _doubleTapTimer = secondTap ? 0 : MaxTouchDoubleTapTimer;
}

void InputControl::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(tags::Player)) return;
  if (const auto reader = findOn<ReadControls>("GuiHud(Clone)")) reader->setEnabled(m_Action == eAction::enableInput);
}

}  // namespace trevant
