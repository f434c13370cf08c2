/*
 * Leads the player through the rating pages, of which showPage keeps one active at a time. The
 * number of stars is compared with a threshold from the remote parameters to choose between the
 * store request and a plain thank-you.
 */
#include "game/gui/afterrun/GuiRate.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"
#include "game/services/ads/PnAds.h"
#include "game/services/parameters/FirebaseManager.h"

namespace trevant {

void GuiRate::start() {
  const std::int64_t threshold = FirebaseManager::Instance()->GetValueLong("quantity_stars_for_rate");
  // Clamped before narrowing to int. At 6 even five stars lead to the thanks page, at 0 the star
  // page is skipped, and at -1 it is shown but every choice leads to the rate page.
  m_quantityForRate = static_cast<int>(std::clamp<std::int64_t>(threshold, -1, starCount + 1));
  SetStars(m_quantityStars);
  showPage(m_currentGui == eGuiTypeRate::guiStars && m_quantityForRate == 0 ? eGuiTypeRate::guiRate : m_currentGui);
}

void GuiRate::update() {
  if (backKeyReleased(*this)) Close();
}

void GuiRate::showPage(eGuiTypeRate page) {
  m_currentGui = page;
  m_guiStars->setActive(page == eGuiTypeRate::guiStars);
  m_guiRate->setActive(page == eGuiTypeRate::guiRate);
  m_guiThanks->setActive(page == eGuiTypeRate::guiThanks);
  m_guiFeedback->setActive(page == eGuiTypeRate::guiFeedback);
}

void GuiRate::SetStars(int quantity) {
  m_quantityStars = quantity;
  m_buttonYesStars->setActive(quantity != 0);
  m_buttonYesDisableStars->setActive(quantity == 0);
  if (quantity < 0 || quantity > starCount) return;
  // With 3 stars, indexes 0 to 2 get the full sprite and 3 and 4 the empty one.
  for (int index = 0; const auto& star : Stars) star->sprite = index++ < quantity ? starFull : starEmpty;
}

void GuiRate::ButtonOkGuiStarsOnClick() {
  showPage(m_quantityStars < m_quantityForRate ? eGuiTypeRate::guiThanks : eGuiTypeRate::guiRate);
}

void GuiRate::ButtonYesRateOnClick() {
  // Leaves the noshowed state, which GuiGameOver::MainMenu requires before it opens this screen.
  Configuration::Instance()->setPlayerLikeGame(ePlayerLikeState::rated);
  PnAds::instance()->ShowRate();
  Close();
}

void GuiRate::Close() {
  destroy(object());
  if (Configuration::Instance()->LastGui == eScene::gameover) Game::Instance()->LoadSceneIngame();
}

}  // namespace trevant
