/*
 * Fades a layer's image in or out in unscaled time, and switches its touch targets the moment the
 * fade begins, not when it ends.
 */
#include "game/crosspromotion/bubbles/BackgroundController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace trevant::PnLib::CrossPromotion {

void BackgroundController::SetMaskActive(bool active) const {
  image->raycastTarget = active;
  if (m_collider) m_collider->setEnabled(active);
  m_collider2D->setEnabled(active);
}

void BackgroundController::FadeIn(float fadeTime, float alpha) { change(true, fadeTime, alpha); }
void BackgroundController::FadeOut(float fadeTime) { change(false, fadeTime, 0); }

void BackgroundController::change(bool shown, float fadeTime, float alpha) {
  // Two fades at once would both write the alpha, so the earlier one is stopped; the new one
  // starts from whatever alpha that left.
  stopAllRoutines();
  startRoutine(fade(fadeTime, alpha));
  isActive = shown;
  SetMaskActive(shown);
}

Routine BackgroundController::fade(float fadeTime, float alpha) {
  const float from = image->color.a;
  image->setEnabled(true);
  // A time of zero skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < fadeTime; elapsed += gameTime().unscaledDelta()) {
    image->color.a = blend(from, alpha, elapsed / fadeTime);
    co_await nextFrame();
  }
  image->color.a = alpha;
}

}  // namespace trevant::PnLib::CrossPromotion
