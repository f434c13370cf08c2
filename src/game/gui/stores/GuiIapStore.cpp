/*
 * Shows the coin and revive counts, and gives both texts the Russian font when that is the current
 * language and the normal font for the others.
 */
#include "game/gui/stores/GuiIapStore.h"

#include "engine/ui/Graphic.h"
#include "game/localisation/LanguageSettings.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"

namespace trevant {

void GuiIapStore::start() {
  GuiStore::start();
  const PrefabsList& prefabs = *Game::Instance()->getPrefabsList();
  const bool russian = Language::LanguageSettings::currentLanguage() == Language::SystemLanguage::Russian;
  text_coins->style.font = text_revives->style.font = russian ? prefabs.RussianFont : prefabs.NormalFont;
  UpdateRevives();
}

}  // namespace trevant
