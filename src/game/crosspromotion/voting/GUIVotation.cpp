/*
 * Takes an icon poll from its candidates to a single coin payment. SetExperiment gets the pivots
 * for the number of icons from InitPositions, which the subclasses define, then moves the buttons
 * there and hands out the pictures that have been loaded. A click reaches OnSelectIcon, which
 * switches the screen to its thanks state and pays. ExitForce destroys the screen and tells the
 * ads service.
 */
#include "game/crosspromotion/voting/GUIVotation.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/crosspromotion/experiments/Experiment.h"
#include "game/crosspromotion/voting/ButtonIconVotation.h"
#include "game/gui/afterrun/GuiGameOver.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/services/ads/PnAds.h"

namespace trevant {

void GUIVotation::start() {
  m_pivotPanelThanks->setActive(false);
  SetQuantityInTexts();
  startRoutine(finishOpening());
  InitButtonCancel();
  InitButtonBack();
  for (const Handle<ButtonIconVotation>& button : m_buttons) {
    // The id is read at the click and not here, since SetSprite may fill it in later.
    if (button) button->AddListener([this, button] { OnSelectIcon(button->id); });
  }
}

Routine GUIVotation::finishOpening() {
  co_await nextFrame();
  // The screen may have been closed during that frame, for instance by SetExperiment finding no
  // layout; EnterGame is then left out.
  if (object().doomed()) co_return;
  PnAds::instance()->EnterGame();
  SetQuantityInTexts();
}

void GUIVotation::update() {
  // The back key works here only after a pick; during the vote it is ignored.
  if (m_typeGUI == TypeGUI::thanks && backKeyReleased(*this)) ExitForce();
}

void GUIVotation::SetQuantityInTexts() const {
  for (const auto& label : m_textAsignQuantity) label->SetAttribute({std::to_string(m_quantityCoins)});
}

void GUIVotation::SetExperiment(const LumoraExperiments::Experiment& experiment) {
  m_idExperiment = experiment.experimentId;
  // The layout follows the number of addresses, not of pictures. A button whose picture is not in
  // iconTextures keeps spinning until SetSprites is called for it.
  const Pivots pivots = InitPositions(experiment.iconUrls.size());
  if (pivots.empty()) return ExitForce();
  InitButtons(pivots);
  std::size_t index = 0;
  for (const auto& [key, picture] : experiment.iconTextures) SetSprites(key, *picture, index++);
}

void GUIVotation::InitButtons(const Pivots& pivots) {
  // Surplus buttons go from the back: with four buttons and three pivots the last is destroyed.
  // None are created, so with fewer buttons than pivots the remaining pivots stay empty.
  for (; m_buttons.size() > pivots.size(); m_buttons.pop_back()) destroy(m_buttons.back()->object());
  for (std::size_t index = 0; index < m_buttons.size(); ++index) {
    Object& button = m_buttons[index]->object();
    button.setParent(pivots[index], Keep::local);
    button.setLocalPosition({}).setLocalRotation(noRotation);
    m_buttons[index]->position = static_cast<int>(index);
  }
}

void GUIVotation::SetSprites(std::string id, const Texture& picture, std::size_t index) {
  // The sprite is made before the id is moved away. Folded into the call below, the two could be
  // evaluated in either order and the sprite might get a moved-from id.
  SpritePtr sprite = pictureSprite(id, picture.picture());
  SetSprites(std::move(id), std::move(sprite), index);
}

void GUIVotation::SetSprites(std::string id, SpritePtr sprite, std::size_t index) {
  if (index < m_buttons.size()) m_buttons[index]->SetSprite(std::move(id), std::move(sprite));
}

void GUIVotation::OnSelectIcon(std::string_view /*id*/) {
  // This keeps the payment to one: a second tap finds the thanks state already set, and a screen
  // due for destruction pays nothing.
  if (m_typeGUI == TypeGUI::thanks || object().doomed()) return;
  m_typeGUI = TypeGUI::thanks;
  m_pivotPanelThanks->setActive(true);
  SetQuantityInTexts();
  pay();
}

void GUIVotation::pay() const {
  MyStore::Instance()->earnCoins(m_quantityCoins);
  MyStore::Instance()->Save();
  // The game-over screen may not exist; where it does, its texts are set again after the coins
  // have been added.
  if (const auto gameOver = findOn<GuiGameOver>("GuiGameOver(Clone)")) gameOver->SetTexts();
}

int GUIVotation::GetButtonPosition(std::string_view id) const {
  for (const Handle<ButtonIconVotation>& button : m_buttons) {
    if (button->id == id) return button->position;
  }
  return -1;
}

void GUIVotation::ExitForce() {
  // A screen already due for destruction stops here, so repeated calls reach ExitGame once.
  if (object().doomed()) return;
  destroy(object());
  PnAds::instance()->ExitGame();
}

GUIVotation::Pivots GUIScreenVotationHorizontal::InitPositions(std::size_t quantityOptions) const {
  switch (quantityOptions) {
    case 2: return m_pivots2Icons;
    case 3: return m_pivots3Icons;
    default: return {};
  }
}

GUIVotation::Pivots GUIIconVotation::InitPositions(std::size_t quantityOptions) const {
  switch (quantityOptions) {
    case 2: return m_pivots2Icons;
    case 3: return m_pivots3Icons;
    // Four icons have a layout here but not in the row above, where such a poll closes the screen.
    case 4: return m_pivots4Icons;
    default: return {};
  }
}

}  // namespace trevant
