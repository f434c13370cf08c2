/*
 * Derives one of four looks from three flags and shows it in two ways. Pointer events and
 * `setInteractable` change the flags and start a fade to the matching tint, while `update` reads
 * the same state each frame and drives a spring that squashes the button when pressed. The flags
 * are kept up even while the button is disabled, but clicks are then swallowed.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameTime.h"

namespace trevant {
namespace {

constexpr Vec3 squashedScale{0.96F, 0.88F, 1};
constexpr float stiffness = 900;
// Below the critical value of 2 * sqrt(900) = 60, so the button swings slightly past its target
// before it rests.
constexpr float damping = 28;
/// The spring is stable up to this step.
constexpr float longestStep = 0.02F;
constexpr float settled = 0.005F;

}  // namespace

bool Button::interactable() const { return interactable_; }

void Button::setInteractable(bool interactable) {
  if (interactable == std::exchange(interactable_, interactable)) return;
  if (running()) showState(state(), false);
}

void Button::onEnable() {
  // A press or hover from before the button was disabled must not show when it returns.
  down_ = inside_ = false;
  showState(state(), true);
}

void Button::update() {
  const float target = state() == State::pressed ? 1 : 0;
  if (!squashed || (squash_ == target && squashSpeed_ == 0)) return;
  // A frame of 0.1 seconds moves the spring by 0.02 only: it lags instead of flying apart.
  const float step = std::min(gameTime().unscaledDelta(), longestStep);
  // The speed is updated first and then moves the squash. Pressed from rest with a step of 0.01,
  // the speed becomes 9 and the squash 0.09.
  squashSpeed_ += ((target - squash_) * stiffness - squashSpeed_ * damping) * step;
  squash_ += squashSpeed_ * step;
  // Both must be small, or the spring would stop dead while swinging through its target.
  if (std::abs(target - squash_) < settled && std::abs(squashSpeed_ * step) < settled) {
    squash_ = target;
    squashSpeed_ = 0;
  }
  // A squash above 1 during the swing extrapolates, so the button briefly goes flatter than
  // `squashedScale`.
  squashed->setLocalScale(glm::mix(Vec3(1), squashedScale, squash_));
}

void Button::onPointerEnter(const PointerEvent& /*event*/) {
  inside_ = true;
  showState(state(), false);
}

void Button::onPointerDown(const PointerEvent& /*event*/) {
  down_ = true;
  showState(state(), false);
}

void Button::onPointerUp(const PointerEvent& /*event*/) {
  down_ = false;
  showState(state(), false);
}

void Button::onPointerClick(const PointerEvent& /*event*/) {
  if (interactable_) onClick.emit();
}

void Button::onPointerExit(const PointerEvent& /*event*/) {
  inside_ = false;
  showState(state(), false);
}

Button::State Button::state() const {
  if (!interactable_) return State::disabled;
  if (!inside_) return State::normal;
  // `down_` survives leaving the button: dragging out shows normal, and dragging back in shows
  // pressed again.
  return down_ ? State::pressed : State::highlighted;
}

Color Button::tintOf(State state) const {
  switch (state) {
    case State::highlighted: return colors.highlighted * colors.multiplier;
    case State::pressed: return colors.pressed * colors.multiplier;
    case State::disabled: return colors.disabled * colors.multiplier;
    default: return colors.normal * colors.multiplier;
  }
}

void Button::showState(State state, bool instant) {
  if (feedback != Feedback::colorTint || !targetGraphic || !object().active()) return;
  targetGraphic->crossFadeTint(tintOf(state), instant ? 0 : colors.fadeSeconds);
}

}  // namespace trevant
