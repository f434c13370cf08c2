#pragma once

#include "engine/scene/Component.h"

namespace trevant {
class Collider;
class Collider2D;
class Image;
}  // namespace trevant

namespace trevant::PnLib::CrossPromotion {

/// The layer that dims the menu behind floating bubbles. Its object is named "background".
class BackgroundController final : public Component {
 public:
  /// Shown, or fading in.
  bool isActive = false;
  /// May be none.
  Handle<Collider> m_collider;
  Handle<Collider2D> m_collider2D;
  Handle<Image> image;

  /// Whether the layer takes touches.
  void SetMaskActive(bool active) const;
  void FadeIn(float fadeTime, float alpha);
  void FadeOut(float fadeTime);

  void start() override { SetMaskActive(false); }

 private:
  void change(bool shown, float fadeTime, float alpha);
  Routine fade(float fadeTime, float alpha);
};

}  // namespace trevant::PnLib::CrossPromotion
