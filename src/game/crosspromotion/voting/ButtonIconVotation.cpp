/*
 * Spins a loading sprite from awake until SetSprite stops the routine and brings in the picture.
 * Both states go through show, which keeps sprite, glow and clickability in step.
 */
#include "game/crosspromotion/voting/ButtonIconVotation.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace trevant {

void ButtonIconVotation::awake() { spinner_ = startRoutine(spin()); }

Routine ButtonIconVotation::spin() {
  show(m_spriteLoading, false);
  while (true) {
    // Scaling by the frame's time keeps the speed independent of the frame rate: at 60 degrees a
    // second, a frame of 0.05 seconds turns the image by 3 degrees.
    image->object().rotate(axis::back * m_speedRotation * gameTime().delta());
    co_await nextFrame();
  }
}

void ButtonIconVotation::SetSprite(std::string iconId, SpritePtr sprite) {
  stopRoutine(spinner_);
  // The spin can stop at any angle, so the image is turned upright for its picture.
  image->object().setLocalRotation(noRotation);
  show(std::move(sprite), true);
  id = std::move(iconId);
}

void ButtonIconVotation::show(SpritePtr sprite, bool ready) const {
  image->sprite = std::move(sprite);
  if (m_glowIcon) m_glowIcon->setActive(ready);
  button->setInteractable(ready);
}

void ButtonIconVotation::AddListener(std::function<void()> callback) const {
  button->onClick.connect(*this, std::move(callback));
}

}  // namespace trevant
