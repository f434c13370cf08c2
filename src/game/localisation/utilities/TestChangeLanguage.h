#pragma once

#include "game/localisation/components/StringLanguageSettings.h"

namespace trevant {

/// Demonstrates localised labels with values, and switching the language from buttons.
class TestChangeLanguage final : public Component {
 public:
  Handle<StringLanguageSettings> m_setParameterLanguageSettings;
  Handle<StringLanguageSettings> m_setParameterAndTextLanguageSettings;

  void start() override;
  static void ChangeLanguageSpanish();
  static void ChangeLanguageEnglish();
};

}  // namespace trevant
