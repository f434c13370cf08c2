#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace trevant {

class Button : public Component, public PointerHandler {
 public:
  enum class State { normal, highlighted, pressed, selected, disabled };
  enum class Feedback { none, colorTint };
  struct Colors {
    Color normal{1};
    Color highlighted{1};
    Color pressed{0.85F, 0.85F, 0.85F, 1};
    Color disabled{0.6F, 0.6F, 0.6F, 0.8F};
    float multiplier = 1;
    float fadeSeconds = 0.08F;
  };

  Signal<> onClick;
  Feedback feedback = Feedback::colorTint;
  Colors colors;
  Handle<Graphic> targetGraphic;
  /// Squashed while the button is pressed.
  Handle<Object> squashed;

  bool interactable() const;
  void setInteractable(bool interactable);

 protected:
  virtual void showState(State state, bool instant);
};

}  // namespace trevant
