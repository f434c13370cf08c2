#pragma once

#include "engine/scene/Template.h"
#include "game/localisation/components/StringLanguageSettings.h"

namespace trevant {

class PowerUpController;

/// Opens the surprise box that the run collected.
class GuiRewards final : public Component {
 public:
  Handle<Object> openOrContinueButton;
  Handle<StringLanguageSettings> openOrContinueText;
  Handle<Object> panelQuantity;
  Handle<Text> text_quantity;
  Template GUI3D;

  /// Opens the box the first time, and leads on the second.
  void ButtonClick();

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void open();
  void showReward();
  void setInteraction(bool enabled);

  Handle<Object> projectionCamera;
  Handle<PowerUpController> _reward;
  bool opened = false;
  bool interactionEnabled = true;
};

}  // namespace trevant
