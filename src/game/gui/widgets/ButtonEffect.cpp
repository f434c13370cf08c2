/*
 * Tints a button's sprites and texts by touch. `update` reads the touches first: one on the
 * collider goes to `hold`, which paints and rewinds the fade, and a release lets `update` blend
 * back to `ColorRelease`.
 */
#include "game/gui/widgets/ButtonEffect.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/gui/layout/GuiCamera.h"

namespace trevant {
namespace {

constexpr float rayLength = 20;

}  // namespace

void ButtonEffect::start() {
  _camera = findGuiCamera();
  if (ButtonRenders.empty()) ButtonRenders = object().getAllInChildren<SpriteRenderer>();
}

void ButtonEffect::update() {
  if (state) CheckTouch();
  if (!released) return;
  const float frameTime = gameTime().delta();
  // `accumTime` is the share of the fade done: at 0.5 seconds a frame of 0.1 adds 0.2. A frame
  // time of zero skips the blend and paints the final colour.
  if (Animate && frameTime != 0 && accumTime < 1) {
    paint(blend(ColorStay, ColorRelease, accumTime));
    accumTime += frameTime / TimeInSeconds;
  } else {
    paint(ColorRelease);
  }
}

void ButtonEffect::CheckTouch() {
  for (const Touch& touch : input().touches()) {
    if (touch.phase == TouchPhase::began) {
      if (isUnder(touch)) hold(ColorPressed);
    } else if (touch.phase == TouchPhase::moved && isUnder(touch)) {
      // A finger that slides on to the button holds it too; one that slides off or lifts falls
      // through to the release.
      hold(ColorStay);
    } else if (touch.phase != TouchPhase::stationary) {
      setReleased();
    }
  }
}

bool ButtonEffect::isUnder(const Touch& touch) const {
  if (!_camera) return false;
  const auto hit = physics().raycast(_camera->screenRay(touch.position), rayLength, _layer);
  return hit && &hit->object() == &object();
}

void ButtonEffect::hold(Color color) {
  paint(color);
  released = false;
  accumTime = 0;
}

void ButtonEffect::paint(Color color) {
  // Only the first sprite is compared, so the list must always be tinted together.
  if (!ButtonRenders.empty() && ButtonRenders.front()->tint != color) {
    for (const auto& sprite : ButtonRenders) sprite->tint = color;
  }
  if (!FontRenderers.empty() && FontRenderers.front()->ownMaterial().color != color) {
    for (const auto& text : FontRenderers) text->ownMaterial().color = color;
  }
}

}  // namespace trevant
