/*
 * Makes the kit's lettering: text creates a rectangle with a Text that is styled by styleOf and
 * may shrink, and label puts a StringLanguageSettings with a string id on that same object.
 * styleOf stands alone, as a TextMesh can use it too.
 */
#include "content/screens/kit/Labels.h"

#include "game/localisation/components/StringLanguageSettings.h"

namespace trevant::kit {
namespace {

constexpr float outlineWidth = 0.085F;
constexpr float shadowDrop = 0.06F;
/// The smallest that text shrinks to, as a share of its size.
constexpr float smallestShare = 0.4F;

}  // namespace

TextStyle styleOf(const Lettering& lettering) {
  const bool display = lettering.face == Face::display;
  // Dark letters would drown in a dark outline.
  const bool outlined = display && lettering.color != palette::ink && lettering.color != palette::brown;
  // Body lettering gets the shadow but no outline, whatever its colour.
  return {.font = loadFont(display ? "Roboto-BlackItalic" : "Roboto-Bold"),
          .size = lettering.size,
          .anchor = lettering.anchor,
          .lineSpacing = display ? 0.95F : 1,
          .richText = true,
          .outline = outlined ? outlineWidth : 0,
          .outlineColor = palette::ink,
          .shadow = shadowDrop};
}

Text& text(Object& parent, std::string name, std::string content, const Anchoring& place, const Lettering& lettering) {
  auto& made = group(parent, std::move(name), place).add<Text>();
  made.text = std::move(content);
  made.style = styleOf(lettering);
  made.color = lettering.color;
  made.wrap = lettering.wrap;
  made.bestFit = true;
  made.maxSize = lettering.size;
  // The fraction is cut off: the default size 56 may shrink to 22, from 22.4.
  made.minSize = static_cast<int>(static_cast<float>(lettering.size) * smallestShare);
  return made;
}

StringLanguageSettings& label(Object& parent, std::string name, std::string textId, const Anchoring& place,
                              const Lettering& lettering) {
  // The content is passed empty because the words come from the string table by id.
  auto& made = text(parent, std::move(name), {}, place, lettering).object().add<StringLanguageSettings>();
  made.m_idString = std::move(textId);
  made.SetDefaultSetting();
  return made;
}

}  // namespace trevant::kit
