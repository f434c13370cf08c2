/*
 * Registers the scene "GUI": a camera that paints nothing but a plain background, the camera for
 * the screens, and a controller that is handed the store screens.
 */
#include "content/scenes/StoreScene.h"

#include "content/screens/Screens.h"
#include "content/screens/kit/Art.h"
#include "content/screens/stores/Stores.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/gui/layout/GuiSceneController.h"

namespace trevant::scene {

void defineStoreScene() {
  scenes().define("GUI", [](Object& root) {
    auto& blank = root.child("Background Camera").add<Camera>();
    // No layer passes a mask of 0, so this camera clears the picture and draws no object.
    blank.cullingMask = 0;
    blank.clear = Camera::Clear::color;
    blank.background = kit::palette::ink;
    root.child(screens::guiCamera());
    root.child("GuiSceneController").add<GuiSceneController>().Gui = screens::storeSceneScreens();
  });
}

}  // namespace trevant::scene
