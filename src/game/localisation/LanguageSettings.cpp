/*
 * Answers language queries through two services built on first use: one settles which language
 * applies, the other holds that language's texts. The static methods share both through one slot,
 * and most reach them by way of readyServices, which builds them if need be. A component at a
 * screen's root gathers the localised components beneath it when it wakes and refreshes them once
 * the services are ready.
 */
#include "game/localisation/LanguageSettings.h"

#include <memory>

#include "game/localisation/LanguageManager.h"
#include "game/localisation/LocalLanguageDAO.h"
#include "game/localisation/components/AComponentsLanguageSettings.h"
#include "game/progress/base/Logger.h"

namespace trevant::Language {
namespace {

struct Services {
  std::unique_ptr<ILanguageManager> languageManager;
  std::unique_ptr<ILanguageDAO> languageDAO;
  bool isInitialized = false;
};

Services& readyServices() {
  LanguageSettings::InitLanguage();
  return slot<Services>();
}

}  // namespace

void LanguageSettings::InitLanguage() {
  auto& services = slot<Services>();
  if (services.isInitialized) return;
  services.languageManager = std::make_unique<LanguageManager>(assets());
  services.languageDAO = std::make_unique<LocalLanguageDAO>(assets());
  // The table must be loaded before the flag is set, because waiting roots take the flag as the
  // sign that texts can be fetched.
  services.languageDAO->SetCurrentLanguage(services.languageManager->GetCurrentLanguage());
  services.isInitialized = true;
}

bool LanguageSettings::initialized() { return slot<Services>().isInitialized; }

SystemLanguage LanguageSettings::currentLanguage() { return readyServices().languageManager->GetCurrentLanguage(); }

void LanguageSettings::SetLanguage(SystemLanguage language, bool updateComponentScene) {
  const Services& services = readyServices();
  // Texts are loaded before the refresh below, since labels with an id fetch their string while
  // they are being refreshed.
  services.languageDAO->SetCurrentLanguage(language);
  services.languageManager->SetCurrentLanguage(language);
  if (updateComponentScene) UpdateComponents();
}

std::string LanguageSettings::GetString(std::string_view id) { return readyServices().languageDAO->GetString(id); }

std::vector<SystemLanguage> LanguageSettings::GetLanguagesSupported() {
  return readyServices().languageManager->GetLanguagesSupported();
}

void LanguageSettings::UpdateComponents() {
  for (const Handle<LanguageSettings>& root : findAllOfType<LanguageSettings>()) root->UpdateComponent();
}

void LanguageSettings::awake() {
  Pellonix::log("LanguageSettings", "Awake");
  m_listComponents = object().getAllInChildren<Components::IObjectLanguageSettings>(Inactive::include);
  startRoutine(WaitInitLanguageSettings());
}

void LanguageSettings::UpdateComponent() {
  for (const auto& component : m_listComponents) {
    if (component) component->SetObject(currentLanguage());
  }
}

// Only waits for the services and does not build them, so a root that wakes early stays
// unrefreshed until something else calls InitLanguage or makes a query.
Routine LanguageSettings::WaitInitLanguageSettings() {
  while (!initialized()) co_await nextFrame();
  UpdateComponent();
}

}  // namespace trevant::Language
