/*
 * Builds buttons from nested parts: a clear touch area on the object, a Face child that is
 * squashed, and the icon and caption on that face. Each kind starts from bareButton, which also
 * connects the action and the tap sound, and then sizes its contents by the button's height.
 */
#include "content/screens/kit/Buttons.h"

#include <algorithm>

#include "content/screens/kit/Widgets.h"
#include "game/gui/widgets/InterfaceSound.h"

namespace trevant::kit {
namespace {

/// The art's lip and shadow lie below its face, so what is on the face sits this much above the middle.
constexpr float lift = 11;
constexpr float sideMargin = 34;
constexpr float closeSide = 124;

// A place that stretches with its parent can have a height of 0 or less here, as fill() does, so
// contents are sized for at least 80.
float heightOf(const Anchoring& place) { return std::max(place.sizeDelta.y, 80.0F); }

}  // namespace

Object& bareButton(Object& parent, const Action& action, const Anchoring& place, SpritePtr art) {
  Object& object = group(parent, action.name, place);
  auto& area = object.add<Image>();
  // Clear but touchable, and outside Face, so the touch area keeps its size while the face
  // squashes.
  area.color = Color(0);
  area.raycastTarget = true;

  auto& pressable = object.add<Button>();
  Object& surface = group(object, "Face");
  pressable.squashed = surface;
  if (art) pressable.targetGraphic = surface.add<Image>(std::move(art));
  if (action.receiver) pressable.onClick.connect(*action.receiver, action.call);
  object.add<InterfaceSound>().clip = loadAudioClip("Effects/tap");
  return object;
}

Object& button(Object& parent, const Action& action, const Anchoring& place, const ButtonLook& look) {
  Object& object = bareButton(parent, action, place, buttonArt(look.tone));
  const float height = heightOf(place);
  const bool captioned = !look.textId.empty();
  const float iconSide = look.icon.empty() ? 0 : height * (captioned ? 0.6F : 0.64F);
  if (!look.icon.empty()) {
    const Vec2 size(iconSide);
    iconImage(face(object), look.icon,
              captioned ? left({sideMargin + iconSide / 2, lift}, size) : middle({0, lift}, size));
  }
  if (captioned) {
    const int size = look.textSize > 0 ? look.textSize : static_cast<int>(height * 0.4F);
    // At height 160 the icon is 96 wide with its middle at 82, and the caption begins at 34 + 96 +
    // 12 = 142.
    const float west = sideMargin + (iconSide > 0 ? iconSide + 12 : 0);
    // The extra 2 * lift below moves the caption's middle up by lift.
    label(face(object), "Label", look.textId, inset(west, 10 + 2 * lift, sideMargin, 10), {.size = size, .wrap = true});
  }
  return object;
}

Object& iconButton(Object& parent, const Action& action, const Anchoring& place, std::string icon, Tone tone) {
  return button(parent, action, place, {.tone = tone, .icon = std::move(icon)});
}

Object& tileButton(Object& parent, const Action& action, const Anchoring& place, const ButtonLook& look) {
  Object& object = bareButton(parent, action, place, buttonArt(look.tone));
  const float height = heightOf(place);
  iconImage(face(object), look.icon, middle({0, height * 0.16F}, Vec2(height * 0.62F)));
  Anchoring strip = bottomBand(height * 0.25F, height * 0.24F);
  // On a band as wide as its parent this leaves 17 free at each side.
  strip.sizeDelta.x = -sideMargin;
  label(face(object), "Label", look.textId, strip,
        {.size = look.textSize > 0 ? look.textSize : static_cast<int>(height * 0.18F)});
  return object;
}

Object& closeButton(Object& window, const Action& action) {
  return iconButton(window, action, topRight({-30, -34}, {closeSide, closeSide + lift}), "close", Tone::red);
}

Object& face(Object& button) { return *button.find("Face"); }

}  // namespace trevant::kit
