#pragma once

#include "game/localisation/components/StringLanguageSettings.h"

namespace trevant {

class Animator;

/// Turns the rubies of earlier versions into coins. They are credited at once; the count only shows it.
class GuiRubiesXCoins final : public Component {
 public:
  static constexpr int coinsPerRuby = 500;

  GuiRubiesXCoins();

  Handle<StringLanguageSettings> title;
  Handle<Text> rubiesText;
  Handle<Text> coinsText;
  Handle<Animator> anim;

  void StartTextUpdates();
  void ChangeRubies();
  void Accept();

  void start() override;

 private:
  int rubiesQuantity = 0;
  int coinsQuantity = 0;
};

}  // namespace trevant
