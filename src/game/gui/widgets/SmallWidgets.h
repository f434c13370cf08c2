#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/localisation/SystemLanguage.h"

namespace trevant {

/// Now and then lets the play button's idle clip break into its "Scale" flourish.
class PlayButtonAnim final : public Component {
 public:
  PlayButtonAnim();

  void CallAnimation();
};

/// Ends a star effect when its clip says so.
class StarsAnimController final : public Component {
 public:
  StarsAnimController();

  void DeleteOnFinishAnim();
};

/// Pins everything that is drawn under its object to the first of `m_queues`.
class SetRenderQueue final : public Component {
 public:
  std::vector<int> m_queues{3000};

  void awake() override { update(); }
  void update() override;
};

/// Gives the image on its object the sprite of the interface language, if there is one.
class ChangeSpriteForLanguage final : public Component {
 public:
  struct SpriteLanguage {
    Language::SystemLanguage language{};
    SpritePtr sprite;
  };

  std::vector<SpriteLanguage> spritesForLanguage;

  void start() override;
};

/// The overlay of a save in progress; it stands in front of the "Gui Camera".
class GuiSaving final : public Component {
 public:
  void start() override;
};

}  // namespace trevant
