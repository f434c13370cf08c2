/*
 * Sets the panel's text once, at start, from the entry for the device's language or, failing that,
 * the one for English.
 */
#include "game/crosspromotion/splash/InfoPanelController.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "platform/Device.h"

namespace trevant {

void InfoPanelController::start() {
  using Language::SystemLanguage;
  // A language that cannot be parsed becomes Unknown, which the loop looks up like any other
  // before it turns to English.
  const SystemLanguage spoken = Language::parseLanguage(device().language).value_or(SystemLanguage::Unknown);
  for (const SystemLanguage language : {spoken, SystemLanguage::English}) {
    const auto entry = std::ranges::find(m_TextLanguages, language, &TextLanguage::systemLanguage);
    if (entry == m_TextLanguages.end()) continue;
    m_PellonText->text = entry->text;
    return;
  }
}

void InfoPanelController::Close() { destroy(object()); }

}  // namespace trevant
