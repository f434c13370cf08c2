#pragma once

#include <string>

#include "content/screens/kit/Labels.h"

namespace trevant {
class Slider;
}

namespace trevant::kit {

Image& image(Object& parent, std::string name, SpritePtr art, const Anchoring& place, Color color = palette::white);
/// An icon by name, on an object named "Icon".
Image& iconImage(Object& parent, std::string_view icon, const Anchoring& place);

/// Deep blue with a thick border; it catches touches.
Object& panel(Object& parent, std::string name, const Anchoring& place);
/// A flat plate on a panel.
Object& card(Object& parent, std::string name, const Anchoring& place, Tone tone = Tone::cream);
/// A dark, half-clear hollow: behind a number or a list.
Object& well(Object& parent, std::string name, const Anchoring& place);
/// A banner with a title, about 170 high.
Language::Components::StringLanguageSettings& ribbon(Object& parent, std::string textId, const Anchoring& place,
                                                     Tone tone = Tone::orange);
/// A well with an icon on its left end and a number in it.
Text& counter(Object& parent, std::string name, std::string_view icon, const Anchoring& place,
              Color color = palette::white);
Text& coinCounter(Object& parent, const Anchoring& place);
Slider& progressBar(Object& parent, std::string name, const Anchoring& place, Tone tone = Tone::green);
/// A clipped list that scrolls up and down; returns "Content", which stacks the rows that are added to it.
Object& scrollList(Object& parent, std::string name, const Anchoring& place, float spacing = 20);

/// Slowly turning rays over a glow, behind a prize.
Object& rays(Object& parent, const Anchoring& place, Color color = withAlpha(palette::gold, 0.55F));
/// Glints that twinkle all over the rectangle.
Object& sparkles(Object& parent, const Anchoring& place, int count = 10);
/// Paper that rains through the rectangle.
Object& confetti(Object& parent, const Anchoring& place, int count = 36);
/// The turning ring of a wait.
Object& spinner(Object& parent, std::string name, const Anchoring& place);
/// Sounds the named effect whenever the object is shown. Returns the object.
Object& chime(Object& object, std::string_view effect);

}  // namespace trevant::kit
