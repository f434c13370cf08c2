#pragma once

#include <string>

#include "content/screens/kit/Art.h"
#include "content/screens/kit/Place.h"
#include "engine/ui/Graphic.h"

namespace trevant::Language::Components {
class StringLanguageSettings;
}

namespace trevant::kit {

/// `display` is heavy italic with a dark outline; `body` is plain bold, for sentences.
enum class Face { display, body };

/// Text shrinks below `size` when its rectangle is too small for it.
struct Lettering {
  int size = 56;
  Color color = palette::white;
  Face face = Face::display;
  TextAnchor anchor = TextAnchor::middleCenter;
  bool wrap = false;
};

/// Wrapped body text: white for a panel, ink for a card.
inline Lettering sentence(int size = 46, Color color = palette::white, TextAnchor anchor = TextAnchor::middleCenter) {
  return {.size = size, .color = color, .face = Face::body, .anchor = anchor, .wrap = true};
}

/// The style of a lettering, for a `TextMesh`.
TextStyle styleOf(const Lettering& lettering);

/// Text that reads the same in every language, or that a screen writes.
Text& text(Object& parent, std::string name, std::string content, const Anchoring& place,
           const Lettering& lettering = {});

/// Text from the string table; an empty id leaves it for the screen to choose.
Language::Components::StringLanguageSettings& label(Object& parent, std::string name, std::string textId,
                                                    const Anchoring& place, const Lettering& lettering = {});

}  // namespace trevant::kit
