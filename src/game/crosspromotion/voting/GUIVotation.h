#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace trevant {

class ButtonIconVotation;
namespace Language::Components {
class StringLanguageSettings;
}
namespace LumoraExperiments {
class Experiment;
}

/// Base of the screens that show an icon poll's candidates and pay, once, for a pick.
class GUIVotation : public Component {
 public:
  enum class TypeGUI { votation = 0, thanks = 1 };
  using Pivots = std::vector<Handle<Object>>;

  int m_quantityCoins = 2500;
  /// The labels that name the amount.
  std::vector<Handle<Language::Components::StringLanguageSettings>> m_textAsignQuantity;
  Handle<Object> m_buttonClose;
  Handle<Object> m_buttonCancel;
  Handle<Object> m_pivotPanelThanks;
  Handle<Object> m_pivotPanelVotation;
  std::vector<Handle<ButtonIconVotation>> m_buttons;
  std::string m_idExperiment;

  /// The screen closes when it has no layout for that many icons.
  void SetExperiment(const LumoraExperiments::Experiment& experiment);
  /// An index without a button is ignored.
  void SetSprites(std::string id, const Texture& picture, std::size_t index);
  void SetSprites(std::string id, SpritePtr sprite, std::size_t index);
  void OnSelectIcon(std::string_view id);
  /// -1 when no button shows that icon.
  int GetButtonPosition(std::string_view id) const;
  void SetQuantityInTexts() const;
  void ExitForce();
  void BackMenu() {}

  void start() override;
  void update() override;

 protected:
  virtual void InitButtonCancel() {}
  virtual void InitButtonBack() {}
  /// Where the buttons go; empty when there is no layout for that many.
  virtual Pivots InitPositions(std::size_t quantityOptions) const = 0;
  virtual void InitButtons(const Pivots& pivots);

 private:
  Routine finishOpening();
  void pay() const;

  TypeGUI m_typeGUI = TypeGUI::votation;
};

/// Icons in a row: two or three.
class GUIScreenVotationHorizontal : public GUIVotation {
 public:
  Pivots m_pivots2Icons;
  Pivots m_pivots3Icons;

 protected:
  Pivots InitPositions(std::size_t quantityOptions) const override;
};

/// Icons in a grid: two to four.
class GUIIconVotation : public GUIVotation {
 public:
  Pivots m_pivots2Icons;
  Pivots m_pivots3Icons;
  Pivots m_pivots4Icons;

 protected:
  Pivots InitPositions(std::size_t quantityOptions) const override;
};

/// Icons in a column: the same counts as the grid.
class GUIScreenVotationVertical final : public GUIIconVotation {};

}  // namespace trevant
