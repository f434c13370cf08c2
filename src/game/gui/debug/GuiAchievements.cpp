/*
 * Builds one row per visible achievement once the platform service has delivered the descriptions.
 * start() only sends the request, so no achievement is listed until addRows() runs; the back key
 * works meanwhile.
 */
#include "game/gui/debug/GuiAchievements.h"

#include "engine/ui/Canvas.h"
#include "game/gui/layout/CheckPositionGui.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "platform/GameServices.h"

namespace trevant {
namespace {

constexpr float bannerFactor = 0.4F;

void fillRow(Object& row, const AchievementDescription& achievement) {
  // The texts are looked up by keys built from the id: "x1" gives "text_title_x1" and
  // "text_descrip_x1".
  row.find("Title")->get<StringLanguageSettings>()->SetIdString("text_title_" + achievement.id);
  row.find("Description")->get<StringLanguageSettings>()->SetIdString("text_descrip_" + achievement.id);
  row.find("Points")->get<Text>()->style.font = Game::Instance()->getPrefabsList()->NormalFont;
  row.find("Loading")->setActive(true);
  row.find("Icon")->getInChildren<Image>()->setEnabled(false);
}

}  // namespace

void GuiAchievements::start() {
  CheckPositionGui::placeBannerPivot(bannerPositionPivot, bannerFactor);
  // The player may leave before the answer comes. The callback captures `this`, so whileAlive ties
  // it to the life of the screen.
  gameServices().loadAchievementDescriptions(
      whileAlive(*this, [this](const std::vector<AchievementDescription>& descriptions) { addRows(descriptions); }));
}

void GuiAchievements::addRows(const std::vector<AchievementDescription>& descriptions) const {
  for (const AchievementDescription& achievement : descriptions) {
    if (achievement.hidden) continue;
    fillRow(instantiate(m_objAchievement->source(), {.parent = m_containerAchievement}), achievement);
  }
  // The sample row is hidden even when the list is empty.
  m_objAchievement->setActive(false);
}

void GuiAchievements::update() {
  if (backKeyReleased(*this)) BackOnClick();
}

void GuiAchievements::BackOnClick() {
  Game::Instance()->setMainMenu();
  destroy(object());
}

}  // namespace trevant
