#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace trevant {

/// A horizontal bar whose `fill` covers the share of its parent that the value has of its range.
class Slider final : public Component, public PointerHandler, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = false;
  Handle<RectTransform> fill;
  Handle<RectTransform> knob;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float value);

  void onEnable() override { showValue(); }
  void onPointerDown(const PointerEvent& event) override { onDrag(event); }
  void onDrag(const PointerEvent& event) override;

 private:
  void showValue();

  float value_ = 0;
};

}  // namespace trevant
