/*
 * Keeps a value within its range and shows it by moving the anchors of a fill and a knob; drags go
 * through `setValue` too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace trevant {

void Slider::setValue(float value) {
  // NaN becomes the minimum, and so does any value if the bounds are reversed.
  const float clamped = std::isnan(value) ? minValue : std::max(minValue, std::min(value, maxValue));
  const bool changed = clamped != std::exchange(value_, clamped);
  // Runs even for an equal value, so a changed range is shown as well.
  showValue();
  if (changed) onValueChanged.emit(value_);
}

void Slider::onDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect track = object().get<RectTransform>()->screenRect();
  // A track from pixel 100 to 300 touched at 150 gives a quarter of the range; `setValue` clamps
  // touches beyond the ends.
  setValue(blend(minValue, maxValue, (event.position.x - track.min.x) / track.size().x));
}

void Slider::showValue() {
  // An empty range shows as 0 instead of dividing by zero.
  const float share = maxValue > minValue ? clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
  if (fill) {
    Anchoring place = fill->anchoring();
    place.anchorMin.x = 0;
    place.anchorMax.x = share;
    fill->setAnchoring(place);
  }
  if (knob) {
    Anchoring place = knob->anchoring();
    place.anchorMin.x = place.anchorMax.x = share;
    knob->setAnchoring(place);
  }
}

}  // namespace trevant
