#pragma once

#include "game/gui/afterrun/CharacterStage.h"

namespace trevant {

class Text;

/// Celebrates a new best score, and leads on to the game-over screen.
class GuiNewRecord final : public Component {
 public:
  Handle<Object> bannerPositionPivot;
  Handle<Text> scoreText;
  Template GUI3D;

  void Continue();

  void start() override;
  void update() override;
  void onDestroy() override { stage_.close(); }

 private:
  CharacterStage stage_;
};

/// Celebrates the character or skin that has just been bought.
class GuiUnlockCharacter final : public Component {
 public:
  Handle<Object> bannerPositionPivot;
  Template GUI3D;

  void Play();

  void start() override;
  void update() override;
  void onDestroy() override { stage_.close(); }

 private:
  CharacterStage stage_;
};

}  // namespace trevant
