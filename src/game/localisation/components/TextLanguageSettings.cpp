/*
 * Captures and applies a label's style for each language, and formats its text. Callers change the
 * source text or the values, and each change ends in UpdateText, which formats the cached text and
 * writes the result to the label. The cached text keeps its placeholders, so new values can be
 * filled in later.
 */
#include "game/localisation/components/TextLanguageSettings.h"

#include <tuple>

#include "game/progress/blocks/SavedText.h"

namespace trevant::Language::Components {
namespace {

bool isToolkitDefault(const MaterialPtr& material) { return material->name == "Default UI Material"; }

// A missing material matches anything, because Setting records none for the toolkit's default. Two
// defaults are told by name, so separate instances are equal; other materials must be the same
// object.
bool sameMaterial(const MaterialPtr& own, const MaterialPtr& other) {
  if (!own || !other) return true;
  return isToolkitDefault(other) ? isToolkitDefault(own) : own == other;
}

/// Doubled braces stand for one; a brace that opens no placeholder stays as it is.
std::string fillPlaceholders(std::string_view format, const FormatValues& values) {
  std::string text;
  // With the value "7", "a{0}b" becomes "a7b": at index 1 the closing brace is 2 further on, so
  // the index moves to 3 and the loop steps past it. "{{0}}" becomes "{0}", as the text between
  // the first opening and the first closing brace is "{0", which is no number.
  for (std::size_t at = 0; at < format.size(); ++at) {
    const std::string_view rest = format.substr(at);
    const std::size_t end = rest.starts_with('{') ? rest.find('}') : std::string_view::npos;
    const auto index = end == std::string_view::npos ? std::nullopt : parseNumber<std::size_t>(rest.substr(1, end - 1));
    if (index) {
      // An index beyond the values adds nothing, but the placeholder is still skipped.
      if (*index < values.size()) text += values[*index];
      at += end;
    } else {
      text += rest.front();
      if (rest.starts_with("{{") || rest.starts_with("}}")) ++at;
    }
  }
  return text;
}

}  // namespace

std::string formatText(std::string_view format, const FormatValues& values) {
  constexpr std::string_view lineBreak = "\\n";
  // Without values the braces are not looked at, so doubled ones stay doubled. Filling in comes
  // before the line breaks, so a "\n" written out inside a value is converted as well.
  std::string text = values.empty() ? std::string(format) : fillPlaceholders(format, values);
  for (std::size_t at = text.find(lineBreak); at != std::string::npos; at = text.find(lineBreak, at)) {
    text.replace(at, lineBreak.size(), "\n");
  }
  return text;
}

void TextLanguageSetting::Setting(const Text& label) {
  font = label.style.font;
  fontSize = label.style.size;
  fontStyle = label.style.fontStyle;
  bestFit = label.bestFit;
  minSize = label.minSize;
  maxSize = label.maxSize;
  richText = label.style.richText;
  horizontalWrapMode = label.wrap;
  verticalWrapMode = label.truncate;
  lineSpacing = label.style.lineSpacing;
  textAnchor = label.style.anchor;
  color = label.color;
  // The toolkit's default is not recorded, so a fresh preset keeps none and SetObject then leaves
  // the label's material alone.
  if (label.material && !isToolkitDefault(label.material)) material = label.material;
  raycastTarget = label.raycastTarget;
}

void TextLanguageSetting::SetObject(Text& label) const {
  label.style.font = font;
  label.style.size = fontSize;
  label.style.fontStyle = fontStyle;
  label.bestFit = bestFit;
  label.minSize = minSize;
  label.maxSize = maxSize;
  label.style.richText = richText;
  label.wrap = horizontalWrapMode;
  label.truncate = verticalWrapMode;
  label.style.lineSpacing = lineSpacing;
  label.style.anchor = textAnchor;
  label.color = color;
  if (material) label.material = material;
  label.raycastTarget = raycastTarget;
}

std::unique_ptr<AComponentLanguageSetting<Text>> TextLanguageSetting::Clone() const {
  return std::make_unique<TextLanguageSetting>(*this);
}

bool TextLanguageSetting::Equals(const TextLanguageSetting& other) const {
  // Colour and material are left out here because they have looser rules of their own below.
  const auto exact = [](const TextLanguageSetting& s) {
    return std::tie(s.font, s.fontSize, s.fontStyle, s.bestFit, s.minSize, s.maxSize, s.richText, s.horizontalWrapMode,
                    s.verticalWrapMode, s.lineSpacing, s.textAnchor, s.raycastTarget);
  };
  return exact(*this) == exact(other) && nearlyEqual(color, other.color) && sameMaterial(material, other.material);
}

void TextLanguageSettings::SetAttribute(FormatValues formatValues) {
  values = std::move(formatValues);
  UpdateText();
}

void TextLanguageSettings::SetText(std::string text) {
  textCached = std::move(text);
  UpdateText();
}

void TextLanguageSettings::SetText(std::string text, FormatValues formatValues) {
  values = std::move(formatValues);
  SetText(std::move(text));
}

// Builds on the text as shown, with its values already filled in, and that becomes the new cached
// text. With "{0} m" shown as "5 m", prepending "Run " caches "Run 5 m", which has no placeholder
// left.
void TextLanguageSettings::PrependText(std::string_view text) { SetText(std::string(text) + component().text); }

void TextLanguageSettings::UpdateText() { component().text = formatText(textCached, values); }

}  // namespace trevant::Language::Components
