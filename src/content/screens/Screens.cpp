/*
 * Collects the screen templates for the registry in one list, with the free coins pop-ups at its
 * end, and builds the camera that draws the Gui layer.
 */
#include "content/screens/Screens.h"

#include "content/DrawOrder.h"
#include "content/screens/gifts/GiftScreens.h"
#include "content/screens/run/RunScreens.h"
#include "content/screens/settings/ConsentScreens.h"
#include "content/screens/settings/SettingsScreen.h"
#include "content/screens/stores/Stores.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"

namespace trevant::screens {

std::vector<Template> registryScreens() {
  std::vector<Template> all{
      // Menus.
      mainMenu(),
      exitPopUp(),
      rubiesPopUp(),
      missions(),

      // Gifts and settings.
      dailyGift(),
      settingsScreen(),
      revokeConsent(),

      // During a run.
      hud(),
      tutorial(),
      bonusTutorial(),
      countDown(),
      bonusTitleCard(),
      bonusWonCard(),
      bonusFailedCard(),

      // After a run.
      continueOffer(),
      prizeBox(),
      rewards(),
      newRecord(),
      gameOver(),
      ratePopUp(),
  };
  for (const Template& popUp : freeCoinsPopUps()) all.push_back(popUp);
  return all;
}

Template guiCamera() {
  return {"Gui Camera", [](Object& object) {
            // Ten units back along z, so that objects at z 0 lie in front of the camera.
            auto& camera = object.setLocalPosition({0, 0, -10}).add<Camera>();
            camera.orthographic = true;
            camera.depth = order::guiCamera;
            // An object on another layer stays invisible to this camera, so whatever it is to show
            // must be on Gui.
            camera.cullingMask = maskOf(layers::Gui);
          }};
}

}  // namespace trevant::screens
