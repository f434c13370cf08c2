/*
 * Builds a debug overlay with an orthographic camera of its own, placed far from the game so that
 * neither gets into the other's view. The template makes the log, the frame rate, a menu button
 * and a column of further buttons, and hands the main parts to `DebugGui` through its fields. The
 * buttons have a collider, a plate and a caption but no action of their own.
 */
#include <fmt/core.h>

#include <array>
#include <cmath>

#include "content/DrawOrder.h"
#include "content/screens/debug/DebugScreens.h"
#include "content/screens/debug/WorldWidgets.h"
#include "engine/core/GameTime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/gui/debug/DebugGui.h"

namespace trevant::screens {
namespace {

using namespace kit;

/// Far from every other camera and collider.
constexpr Vec3 home{0, -5000, 0};
constexpr Vec2 buttonSize{1.6F, 0.55F};
// Leaves a gap of 0.07 between buttons that are 0.55 high.
constexpr float buttonStep = 0.62F;

// The object's name first, then the caption on its plate.
constexpr std::array<std::pair<const char*, const char*>, 6> menuButtons{{{"btnShow", "Log"},
                                                                          {"btnSize+", "Larger"},
                                                                          {"btnSize-", "Smaller"},
                                                                          {"btnClear", "Clear"},
                                                                          {"btnCoins", "Coins"},
                                                                          {"btnChangeLenguage", "Language"}}};

// Writes a smoothed frame rate into the `TextMesh` of its own object, which must therefore have
// one.
class FrameRateText final : public Component {
 public:
  void update() override {
    constexpr float smoothing = 0.1F;
    // Moves the average a tenth of the way to the last frame, so a single slow frame doesn't make
    // the number jump: from 1/60 s, one frame of 0.1 s gives 0.025 s, shown as 40 fps and not 10.
    // Unscaled time keeps the figure true when the game's time is slowed.
    frameSeconds_ = blend(frameSeconds_, gameTime().unscaledDelta(), smoothing);
    object().get<TextMesh>()->text = fmt::format("{:.0f} fps", 1 / frameSeconds_);
  }

 private:
  // Starts above zero, since `update` divides by it.
  float frameSeconds_ = 1.0F / 60;
};

/// Its origin is the middle of its left edge.
Object& addButton(Object& parent, std::string name, std::string caption, float y) {
  Object& button = parent.child(std::move(name), {0, y, 0});
  // 0.8 right of the origin. Collider, plate and caption share this point, so the area to tap
  // matches the plate.
  const Vec2 centre(buttonSize.x / 2, 0);
  button.add<BoxCollider>(Box{.size = Vec3(buttonSize, 0.1F), .center = Vec3(centre, 0)});
  worldPlate(button, "Plate", centre, buttonSize, withAlpha(palette::ink, 0.85F));
  worldText(button, "Caption", centre, {.size = 52, .face = Face::body}).text = std::move(caption);
  return button;
}

}  // namespace

Template debugOverlay() {
  return {"DebugGui", [](Object& root) {
            auto& gui = root.setLayer(layers::Gui).setLocalPosition(home).add<DebugGui>();
            gui._camera = root.child("Debug Camera", {0, 0, -0.6F}).add<Camera>();
            gui._camera->orthographic = true;
            gui._camera->depth = order::fade + 1;
            // The "Gui Camera" draws this layer too; the distance of `home` is what keeps the
            // overlay out of its picture.
            gui._camera->cullingMask = maskOf(layers::Gui);

            gui._text = worldText(root, "Log", {0, -4.9F}, {.size = 48, .anchor = TextAnchor::lowerLeft});
            gui._text->object().setLocalScale(1 / std::sqrt(3.0F));
            gui._textFPS = worldText(root, "FrameRate", {0, 4.6F}, {.anchor = TextAnchor::middleRight}).object();
            gui._textFPS->add<FrameRateText>();

            gui._btnMemu = addButton(root, "btnMenu", "Debug", 4.6F);
            gui._menu = root.child("Menu", {0, 3.8F, 0});
            // Goes down from 0 to -3.1 inside the menu, which stands at 3.8, so the sixth button
            // ends up at 0.7.
            for (float y = 0; const auto& [name, caption] : menuButtons) {
              addButton(*gui._menu, name, caption, y);
              y -= buttonStep;
            }
            // Lies behind the buttons: its collider reaches from z 0.15 to 0.25, theirs from -0.05
            // to 0.05, so a ray from the camera meets a button first.
            gui.bgCollider = root.child("Background", {0, 0, 0.2F}).setActive(false);
            gui.bgCollider->add<BoxCollider>(Box{.size = {20, 10, 0.1F}});
          }};
}

}  // namespace trevant::screens
