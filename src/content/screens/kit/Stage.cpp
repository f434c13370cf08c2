#include "content/screens/kit/Stage.h"

#include <cmath>

#include "content/screens/kit/Motion.h"
#include "content/screens/kit/Widgets.h"
#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/run/appearance/PlayerPivot.h"

namespace trevant::kit {
namespace {

/// Far enough for a model near the display's edge to keep its shape.
constexpr float cameraDistance = 45;
constexpr float lookDownDegrees = 8;
/// Stages of different depths stand this far above each other, so that no camera sees another's model.
constexpr float heightPerDepth = 20;

/// Keeps the pivot on its place of the canvas, at the canvas's scale.
class StageFraming final : public Component {
 public:
  explicit StageFraming(const Stage& stage) : stage_(stage) {}

  void onEnable() override { lateUpdate(); }
  void lateUpdate() override {
    const Vec2 pixels(display().size);
    const Vec2 ratio = pixels / canvasSize;
    const Vec2 view = pixels / std::min(ratio.x, ratio.y) / stage_.unit;
    const Vec2 pivot = (stage_.anchor - 0.5F) * view + stage_.foot / stage_.unit;
    object().get<Camera>()->fieldOfView = 2 * glm::degrees(std::atan(view.y / 2 / cameraDistance));
    object().setLocalPosition(object().localRotation() * Vec3(-pivot, -cameraDistance));
  }

 private:
  Stage stage_;
};

}  // namespace

Object& buildStage(Object& rig, const Stage& stage) {
  rig.setLayer(layers::Stage).setLocalPosition(axis::up * heightPerDepth * static_cast<float>(stage.depth));
  Object& eye = rig.child("Stage Camera").setLocalEuler({lookDownDegrees, 0, 0});
  auto& camera = eye.add<Camera>();
  camera.depth = stage.depth;
  camera.cullingMask = maskOf(layers::Stage);
  camera.nearPlane = cameraDistance / 2;
  camera.farPlane = cameraDistance * 2;
  camera.atmosphere = {.sunDirection = {-0.35F, 0.55F, -0.75F},
                       .shadeColor = rgb(0xAEB4E0),
                       .fogStart = camera.farPlane * 2,
                       .fogEnd = camera.farPlane * 3,
                       .bends = false};
  eye.add<StageFraming>(stage);
  return growIn(rig.child("Pivot"));
}

Template stageRig(std::string name, const Stage& stage) {
  return {std::move(name), [stage](Object& rig) { rig.add<PlayerPivot>().playerPivot = buildStage(rig, stage); }};
}

Object& pedestal(Object& backdrop, const Anchoring& place) {
  Object& made = group(backdrop, "Pedestal", place);
  const float width = place.sizeDelta.x;
  const SpritePtr art = loadSprite("screens/pedestal.svg");
  const float scale = width / art->size().x;
  // The middle of the art's top face is this far above the middle of the picture.
  constexpr float faceAbove = 30;
  image(made, "Glow", glowArt(), middle({0, width * 0.4F}, Vec2(width * 1.9F)), rgb(0xFFFFFF, 0.45F));
  image(made, "Platform", art, middle({0, -faceAbove * scale}, art->size() * scale));
  return made;
}

}  // namespace trevant::kit
