#pragma once

#include "engine/ui/Graphic.h"

namespace trevant {

/// The panel of one day of the gift cycle.
class PanelGiftScript final : public Component {
 public:
  Handle<Object> activeframe;
  Handle<Image> icon;
  Handle<Text> text;

  void markCollected() const {
    constexpr float iconAlpha = 0.5F;
    constexpr float textAlpha = 0.7F;
    activeframe->setActive(true);
    icon->color = {1, 1, 1, iconAlpha};
    text->color.a = textAlpha;
  }
};

}  // namespace trevant
