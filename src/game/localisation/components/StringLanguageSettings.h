#pragma once

#include <string>

#include "game/localisation/components/TextLanguageSettings.h"

namespace trevant::Language::Components {

/// A label whose text comes from the string table.
class StringLanguageSettings final : public TextLanguageSettings {
 public:
  /// Empty keeps the text that the label was authored with.
  std::string m_idString;

  /// The values given before stay in force.
  void SetIdString(std::string id);
  void SetIdString(std::string id, FormatValues formatValues);
  void SetObject(SystemLanguage language) override;
  void UpdateText() override;
};

}  // namespace trevant::Language::Components

namespace trevant {
using Language::Components::StringLanguageSettings;
}
