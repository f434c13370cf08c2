#pragma once

#include "engine/scene/Component.h"

namespace trevant {

class Animator;
class Text;

/// A display beside the game-over screen that counts the run's coins up to their doubled number.
class GuiDoubleCoins final : public Component {
 public:
  GuiDoubleCoins();

  Handle<Text> text_coins;
  Handle<Animator> animatorDoubleCoins;

  /// Few coins are counted in one second, many in two.
  static float countRate(int coins) { return coins < 100 ? 1 : 0.5F; }
  void startCount();

  void awake() override;
  void start() override;

 private:
  int coinsOriginal = 0;
  int coinsDouble = 0;
};

/// Lets a clip on a child start its parent's count.
class GuiDoubleCoinsConnect final : public Component {
 public:
  GuiDoubleCoinsConnect();

  void Startcount();
};

}  // namespace trevant
