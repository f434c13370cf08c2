/*
 * A pointer-driven control whose look depends on flags kept between events: whether it may be
 * used, whether it is held down and whether the pointer is inside. They combine into one `State`,
 * which `showState` displays, by default through a colour tint on `targetGraphic`. The squash is
 * separate, with its own position and speed that carry over between frames.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace trevant {

class Button : public Component, public PointerHandler {
 public:
  enum class State { normal, highlighted, pressed, selected, disabled };
  enum class Feedback { none, colorTint };
  // Four colours serve five states: `selected` has none of its own.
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

  void onEnable() override;
  void update() override;
  void onPointerEnter(const PointerEvent& event) override;
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onPointerClick(const PointerEvent& event) override;
  void onPointerExit(const PointerEvent& event) override;

 protected:
  // Virtual, so a subclass can show states in its own way and still take the usual colours from
  // `tintOf`.
  virtual void showState(State state, bool instant);
  /// The colour of a state, multiplier included.
  Color tintOf(State state) const;

 private:
  State state() const;

  bool interactable_ = true;
  bool down_ = false;
  bool inside_ = false;
  /// 0 at rest, 1 fully squashed; it springs a little past both.
  float squash_ = 0;
  // Kept beside the position because a spring needs both to carry on in the next frame.
  float squashSpeed_ = 0;
};

}  // namespace trevant
