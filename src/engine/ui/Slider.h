#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace trevant {

/// A horizontal bar whose `fill` covers the share of its parent that the value has of its range.
class Slider final : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = false;
  Handle<RectTransform> fill;
  Handle<RectTransform> knob;
  Signal<float> onValueChanged;

  float value() const;
  void setValue(float value);
};

}  // namespace trevant
