/*
 * Works out a fading tint on demand from its two colours, start time and length, so no update is
 * needed each frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameTime.h"

namespace trevant {

void Graphic::crossFadeTint(Color target, float seconds) {
  // Read before the other fields change, so a fade that interrupts another starts from the tint
  // shown now.
  tintFrom_ = tint();
  tintTo_ = target;
  fadeStart_ = gameTime().unscaledNow();
  fadeSeconds_ = seconds;
}

Color Graphic::tint() const {
  // Also keeps a zero length out of the division below.
  if (fadeSeconds_ <= 0) return tintTo_;
  return blend(tintFrom_, tintTo_, static_cast<float>(gameTime().unscaledNow() - fadeStart_) / fadeSeconds_);
}

Color Graphic::shownColor() const { return color * tint() * (material ? material->color : Color(1)); }

}  // namespace trevant
