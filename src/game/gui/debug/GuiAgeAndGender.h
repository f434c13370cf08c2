#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"

namespace trevant {

/// A form that the game never opens. Accepting it stores and sends nothing.
class GuiAgeAndGender final : public Component {
 public:
  bool ageSet = false;
  bool genderSet = false;
  int playerAge = 0;
  std::string playerGender;
  Handle<Image> AcceptButtonBg;
  SpritePtr enabledSprite;
  SpritePtr disabledSprite;
  Handle<Button> AcceptButton;
  Handle<Object> maleSelected;
  Handle<Object> femaleSelected;

  void OnAgeSet(std::string_view text);
  void OnMale() { chooseGender(true); }
  void OnFemale() { chooseGender(false); }
  void OnAccept() {}

 private:
  void chooseGender(bool male);
  void refreshAcceptButton() const;
};

}  // namespace trevant
