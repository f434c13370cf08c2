#pragma once

#include "engine/scene/Template.h"
#include "game/localisation/components/StringLanguageSettings.h"
#include "game/progress/gifts/SurpriseManager.h"

namespace trevant {

/// The gift screen of day 5. It credits a new character or skin and shows it; a surprise goes straight to its box.
class GuiDailyGift5 final : public Component {
 public:
  Handle<StringLanguageSettings> TextDaySubTitle;
  Handle<Text> textName;
  Template PanelBox;
  Template GUI3D;

  void start() override;
  void update() override;
  void onDestroy() override;

  void OnAcceptButton();
  void DestroyGUI() const;

 private:
  void showCharacter();

  Handle<Object> projectionCamera;
  sDailyGift gift;
};

}  // namespace trevant
