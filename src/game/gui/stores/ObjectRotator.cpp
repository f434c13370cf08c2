/*
 * Turns `pivot` by the finger's sideways travel since the last fixed step; the reference position
 * moves up after each turn.
 */
#include "game/gui/stores/ObjectRotator.h"

#include "engine/input/Input.h"

namespace trevant {

void ObjectRotator::onPointerDown(const PointerEvent& event) {
  IsRotating = true;
  MouseReference = event.position;
}

void ObjectRotator::fixedUpdate() {
  if (!IsRotating || !pivot) return;
  const Vec2 offset = input().pointer() - MouseReference;
  pivot->rotate(axis::up * -offset.x * Sensitivity);
  MouseReference = input().pointer();
}

}  // namespace trevant
