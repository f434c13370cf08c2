#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace trevant {

/// A button that tints more graphics than its target.
class MultiGraphicButton final : public Button {
 public:
  std::vector<Handle<Graphic>> m_extraGraphics;

 protected:
  void showState(State state, bool instant) override {
    Button::showState(state, instant);
    if (feedback != Feedback::colorTint || !object().active()) return;
    for (const auto& graphic : m_extraGraphics) {
      if (graphic) graphic->crossFadeTint(tintOf(state), instant ? 0 : colors.fadeSeconds);
    }
  }
};

}  // namespace trevant
