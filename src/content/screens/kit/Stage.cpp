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
/// Stages of different depths stand this far above each other, so that no camera sees another's model, even from
/// as far back as an entrance begins.
constexpr float heightPerDepth = 300;
constexpr float nearPlane = cameraDistance / 2;
constexpr float farPlane = cameraDistance * 2;
constexpr float fogStart = farPlane * 2;
constexpr float fogEnd = farPlane * 3;

/// How small the models begin: a few pixels high.
constexpr float smallestEntrance = 0.05F;

/// Keeps the pivot on its place of the canvas, at the canvas's scale. The models grow in with the screen's panels
/// as the camera comes closer along its line to the pivot: their transforms stay as the screen sets them.
class StageFraming final : public Component {
 public:
  StageFraming(const Stage& stage, Object& pivot) : stage_(stage), pivot_(pivot) {}

  void onEnable() override {
    age_ = 0;
    frame();
  }
  void lateUpdate() override {
    // The entrance waits for the models, when a screen shows its pivot only once they are there.
    age_ = pivot_ && pivot_->active() ? age_ + entranceStep() : 0;
    frame();
  }

 private:
  void frame() {
    const Vec2 pixels(display().size);
    const Vec2 ratio = pixels / canvasSize;
    const Vec2 view = pixels / std::min(ratio.x, ratio.y) / stage_.unit;
    const Vec2 pivot = (stage_.anchor - 0.5F) * view + stage_.foot / stage_.unit;
    const float away = 1 / std::max(entranceProgress(age_), smallestEntrance);
    auto& camera = *object().get<Camera>();
    camera.fieldOfView = 2 * glm::degrees(std::atan(view.y / 2 / cameraDistance));
    camera.nearPlane = nearPlane * away;
    camera.farPlane = farPlane * away;
    camera.atmosphere.fogStart = fogStart * away;
    camera.atmosphere.fogEnd = fogEnd * away;
    object().setLocalPosition(object().localRotation() * Vec3(-pivot, -cameraDistance) * away);
  }

  Stage stage_;
  Handle<Object> pivot_;
  float age_ = 0;
};

}  // namespace

Object& buildStage(Object& rig, const Stage& stage) {
  rig.setLayer(layers::Stage).setLocalPosition(axis::up * heightPerDepth * static_cast<float>(stage.depth));
  Object& eye = rig.child("Stage Camera").setLocalEuler({lookDownDegrees, 0, 0});
  auto& camera = eye.add<Camera>();
  camera.depth = stage.depth;
  camera.cullingMask = maskOf(layers::Stage);
  camera.atmosphere = {.sunDirection = {-0.35F, 0.55F, -0.75F}, .shadeColor = rgb(0xAEB4E0), .bends = false};
  Object& pivot = rig.child("Pivot");
  eye.add<StageFraming>(stage, pivot);
  return pivot;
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
