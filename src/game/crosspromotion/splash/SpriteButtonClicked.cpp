/*
 * Turns pointer events on a picture into a tint while it is pressed and an action on release. The
 * two colours are taken from the picture at start; the down, enter and exit handlers switch
 * between them, guided by _pressed. A release over the picture opens the page or, without an
 * address, raises the signal.
 */
#include "game/crosspromotion/splash/SpriteButtonClicked.h"

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "platform/Analytics.h"
#include "platform/Browser.h"

namespace trevant {
namespace {

constexpr float pressedFading = 0.5F;

}  // namespace

void SpriteButtonClicked::start() {
  _colorReleased = _spriteBtn->color;
  // With the effect on, an alpha of 1 becomes 0.5 while pressed; with it off both colours are
  // equal, so a press shows no change.
  _colorPressed = withAlpha(_colorReleased, _colorReleased.a - (_PressEffect ? pressedFading : 0));
}

void SpriteButtonClicked::InitializeButton(bool pressEffect, std::string url, std::string name, SpritePtr sprite) {
  _PressEffect = pressEffect;
  _url = std::move(url);
  _name = std::move(name);
  _spriteBtn->sprite = std::move(sprite);
}

bool SpriteButtonClicked::isOnPicture(const PointerEvent& event) const {
  return event.target.get() == &_spriteBtn->object();
}

void SpriteButtonClicked::onPointerDown(const PointerEvent& event) {
  if (!isOnPicture(event)) return;
  _pressed = true;
  SetColor(_colorPressed);
}

void SpriteButtonClicked::onPointerEnter(const PointerEvent& /*event*/) {
  if (_pressed) SetColor(_colorPressed);
}

void SpriteButtonClicked::onPointerExit(const PointerEvent& /*event*/) {
  if (_pressed) SetColor(_colorReleased);
}

void SpriteButtonClicked::onPointerUp(const PointerEvent& event) {
  // The press ends wherever the finger is lifted, so the state and colour are reset before the
  // target is checked. Otherwise a release beside the picture would leave _pressed set.
  _pressed = false;
  SetColor(_colorReleased);
  if (!isOnPicture(event)) return;
  if (_url.empty()) {
    _callback.emit();
  } else {
    GoToUrl();
  }
}

void SpriteButtonClicked::SetColor(Color color) const {
  _spriteBtn->color = color;
  for (const Handle<Text>& lettering : object().getAllInChildren<Text>()) lettering->color = color;
}

void SpriteButtonClicked::GoToUrl() const {
  if (OpenAd) OpenAd();
  browser().open(_url);
  analytics().logEvent("pn_splash_clicked", {{"game_clicked", _name}});
}

}  // namespace trevant
