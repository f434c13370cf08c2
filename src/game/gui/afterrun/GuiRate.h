#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace trevant {

class Image;

/// Asks how the player likes the game, and sends only those who like it to the store page.
class GuiRate final : public Component {
 public:
  enum class eGuiTypeRate { guiStars, guiRate, guiThanks, guiFeedback };
  static constexpr int starCount = 5;

  eGuiTypeRate m_currentGui = eGuiTypeRate::guiStars;
  Handle<Object> m_guiStars;
  Handle<Object> m_guiRate;
  Handle<Object> m_guiThanks;
  Handle<Object> m_guiFeedback;
  Handle<Object> m_buttonYesStars;
  Handle<Object> m_buttonYesDisableStars;
  std::array<Handle<Image>, starCount> Stars;
  SpritePtr starEmpty;
  SpritePtr starFull;
  /// The fewest stars that lead to the store page.
  int m_quantityForRate = 4;
  int m_quantityStars = 0;

  void SetStars(int quantity);
  void onStar1() { SetStars(1); }
  void onStar2() { SetStars(2); }
  void onStar3() { SetStars(3); }
  void onStar4() { SetStars(4); }
  void onStar5() { SetStars(5); }
  void ButtonOkGuiStarsOnClick();
  void ButtonYesRateOnClick();
  void ButtonYesFeedbackOnClick() { showPage(eGuiTypeRate::guiThanks); }
  void ButtonYesThanksOnClick() { Close(); }
  void GuiStarsBack() { Close(); }
  void GuiRateBack() { Close(); }
  void GuiFeedbackBack() { Close(); }
  void Close();
  /// These pages need no preparation.
  void StartGuiRate() {}
  void StartGuiThanks() {}
  void StartGuiFeedback() {}

  void start() override;
  void update() override;

 private:
  void showPage(eGuiTypeRate page);
};

}  // namespace trevant
