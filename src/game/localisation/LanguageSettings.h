#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/localisation/SystemLanguage.h"

namespace trevant::Language {

namespace Components {
class IObjectLanguageSettings;
}

/// The interface language and its texts. As a component at the root of a screen, it keeps the localised components
/// beneath it in that language. A query that comes before `InitLanguage` runs it.
class LanguageSettings final : public Component {
 public:
  static void InitLanguage();
  static bool initialized();
  static SystemLanguage currentLanguage();
  /// Loads the language's texts and saves the choice.
  static void SetLanguage(SystemLanguage language, bool updateComponentScene = true);
  /// Empty for the empty id, "KEY NOT FOUND" for one that the table lacks.
  static std::string GetString(std::string_view id);
  /// In the order in which the settings screen cycles through them.
  static std::vector<SystemLanguage> GetLanguagesSupported();
  /// Refreshes every active root.
  static void UpdateComponents();

  void awake() override;
  void UpdateComponent();

 private:
  Routine WaitInitLanguageSettings();

  std::vector<Handle<Components::IObjectLanguageSettings>> m_listComponents;
};

/// For scenes that need texts before the launcher has run.
class InitializeLanguage final : public Component {
 public:
  void awake() override { LanguageSettings::InitLanguage(); }
};

}  // namespace trevant::Language
