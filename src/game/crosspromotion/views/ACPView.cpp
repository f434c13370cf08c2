/*
 * Gives the views a common way to close and, unless m_CheckManualInput is set, turns raw touches
 * into button clicks. The update passes the start and end of a touch to the two pointer methods,
 * which look up the button under the finger and share it through m_ButtonPressed.
 */
#include "game/crosspromotion/views/ACPView.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace trevant::PnLib::CrossPromotion {

Routine WaitRealSeconds(float seconds, std::function<void()> callback) {
  if (seconds > 0) co_await waitRealSeconds(seconds);
  if (callback) callback();
}

void ACPView::DestroySelf() {
  adClosed.emit();
  destroy(object());
}

void ACPView::update() {
  if (m_CheckManualInput || input().touches().empty()) return;
  // Only the first touch is followed; further fingers are ignored.
  const Touch touch = input().touches().front();
  if (touch.phase == TouchPhase::began) InternalOnPointerDown(touch.position);
  if (touch.phase == TouchPhase::ended) InternalOnPointerUp(touch.position);
}

void ACPView::InternalOnPointerDown(Vec2 position) {
  if (const Handle<Button> button = buttonAt(position)) m_ButtonPressed = button;
}

void ACPView::InternalOnPointerUp(Vec2 position) {
  // The remembered button is cleared whether or not a click follows, so one press gives at most
  // one click. Press on one button and lift over another, and neither is clicked.
  const Handle<Button> pressed = std::exchange(m_ButtonPressed, nullptr);
  if (pressed && buttonAt(position) == pressed) pressed->onClick.emit();
}

Handle<Collider2D> ACPView::colliderAt(Vec2 position) const {
  const Handle<Object> onTop = hitTest(position);
  if (onTop && !onTop->isUnder(object())) return {};
  return overlapPoint2D(m_Camera->screenToWorld(Vec3(position, 0)));
}

Handle<Button> ACPView::buttonAt(Vec2 position) const {
  const Handle<Collider2D> collider = colliderAt(position);
  return collider ? collider->object().get<Button>() : nullptr;
}

}  // namespace trevant::PnLib::CrossPromotion
