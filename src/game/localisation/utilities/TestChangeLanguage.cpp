/*
 * Demonstration component that fills one label with a value when it starts, gives another a new
 * text as well, and offers two handlers that switch the language.
 */
#include "game/localisation/utilities/TestChangeLanguage.h"

#include "game/localisation/LanguageSettings.h"

namespace trevant {

using Language::LanguageSettings;
using Language::SystemLanguage;

void TestChangeLanguage::start() {
  const Language::Components::FormatValues name{" Roy"};
  m_setParameterLanguageSettings->SetAttribute(name);
  // The "{0}" marks where the attribute set next goes.
  m_setParameterAndTextLanguageSettings->SetText("Hola soy {0}");
  m_setParameterAndTextLanguageSettings->SetAttribute(name);
}

void TestChangeLanguage::ChangeLanguageSpanish() { LanguageSettings::SetLanguage(SystemLanguage::Spanish); }

void TestChangeLanguage::ChangeLanguageEnglish() { LanguageSettings::SetLanguage(SystemLanguage::English); }

}  // namespace trevant
