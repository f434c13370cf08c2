#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace trevant {

class Image;
class Text;

/// The screen over a running run: its fade-in, the pause button and the indicators of the power-ups.
class GuiHud final : public Component {
 public:
  static constexpr std::size_t slotCount = 4;

  /// A power-up's sign, and the badge ("cocarda") on it whose colour tells how much time is left.
  struct Indicator {
    Handle<Object> object;
    Handle<Image> cocarda;
    std::size_t slot = 0;
  };

  Handle<Object> btn_pause;
  std::array<Handle<Object>, slotCount> PWPPositions;
  Indicator PWPMagnet;
  Indicator PWPMultiplier;
  Indicator PWPBoard;
  Indicator PWPShoes;
  SpritePtr SpriteCocardaGreen;
  SpritePtr SpriteCocardaOrange;
  SpritePtr SpriteCocardaRed;
  std::vector<Handle<Image>> sprToFade;
  std::vector<Handle<Text>> txtToFade;
  bool OnTutorial = false;

  void showHud();
  void hideHud();
  void setPause();
  void back() { setPause(); }
  void activeTutorial();
  void disableTutorial();

  void awake() override;
  void onEnable() override { showHud(); }
  void update() override;

 private:
  void fadeIn();
  void updateIndicators();
  void switchOff(Indicator& indicator);
  void switchOn(Indicator& indicator);
  void colourBadge(Image& badge, float timer, float longest) const;

  std::array<bool, slotCount> PWPSActive{};
  float accumTime = 0;
};

}  // namespace trevant
