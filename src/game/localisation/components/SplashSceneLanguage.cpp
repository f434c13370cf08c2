/*
 * Keeps a 3D text blank until the loader signals that loading begins, then fills it in the current
 * language. For Russian it also swaps the font and, if one is given, the material.
 */
#include "game/localisation/components/SplashSceneLanguage.h"

#include "engine/render/TextMesh.h"
#include "game/localisation/LanguageSettings.h"
#include "game/progress/startup/ResourcesLoader.h"

namespace trevant {

using Language::LanguageSettings;

void SplashSceneLanguage::start() {
  text = object().get<TextMesh>();
  text->text.clear();
  startRoutine(WaitFirstFrame());
}

Routine SplashSceneLanguage::WaitFirstFrame() {
  co_await nextFrame();
  // Removes whatever was written into the text during the first frame.
  text->text.clear();
  while (!loader->MustLoad) co_await nextFrame();
  text->text = LanguageSettings::GetString(_idText);
  if (LanguageSettings::currentLanguage() != Language::SystemLanguage::Russian) co_return;
  text->style.font = RussianFont;
  if (RussianMaterial) text->materials = {RussianMaterial};
}

}  // namespace trevant
