#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/localisation/components/AComponentsLanguageSettings.h"

namespace trevant::Language::Components {

/// What replaces {0}, {1} and so on in a text. Without any, the placeholders stay.
using FormatValues = std::vector<std::string>;

/// Fills in the placeholders, one without a value with nothing, and then turns each "\n" into a line break.
std::string formatText(std::string_view format, const FormatValues& values);

/// A label's style in one language.
class TextLanguageSetting final : public AComponentLanguageSetting<Text> {
 public:
  Color color{0};
  bool raycastTarget = false;
  FontPtr font;
  int fontSize = 0;
  FontStyle fontStyle{};
  /// None leaves the label's own.
  MaterialPtr material;
  bool bestFit = false;
  int minSize = 0;
  int maxSize = 0;
  bool richText = false;
  TextAnchor textAnchor{};
  /// Whether long lines wrap, and whether lines beyond the height are cut; otherwise the text overflows.
  bool horizontalWrapMode = false;
  bool verticalWrapMode = false;
  float lineSpacing = 0;

  void Setting(const Text& label) override;
  void SetObject(Text& label) const override;
  std::unique_ptr<AComponentLanguageSetting> Clone() const override;
  bool Equals(const TextLanguageSetting& other) const;
};

/// A label with a style for each language and a text with placeholders.
class TextLanguageSettings : public AComponentsLanguageSettings<Text, TextLanguageSetting> {
 public:
  FormatValues values;
  /// The text before formatting.
  std::string textCached;

  void SetAttribute(FormatValues formatValues);
  void SetText(std::string text);
  void SetText(std::string text, FormatValues formatValues);
  /// Puts `text` in front of what the label shows.
  void PrependText(std::string_view text);
  virtual void UpdateText();
};

}  // namespace trevant::Language::Components
