/*
 * Writes the text of an id into the label at start, and does nothing without a label or an id.
 */
#include "game/localisation/components/TMPLanguageSetting.h"

#include "engine/ui/Graphic.h"
#include "game/localisation/LanguageSettings.h"

namespace trevant {

void TMPLanguageSetting::start() {
  const Handle<Text> label = object().get<Text>();
  if (label && !id.empty()) label->text = Language::LanguageSettings::GetString(id);
}

}  // namespace trevant
