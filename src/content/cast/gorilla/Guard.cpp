

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "content/Materials.h"
#include "content/cast/Cast.h"
#include "content/cast/Gear.h"
#include "content/cast/Staging.h"
#include "content/cast/gorilla/Gorilla.h"
#include "content/tuning.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameTime.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/Game.h"
#include "game/run/audio/SoundManager.h"

namespace trevant::cast {
namespace {

/// The gorilla holds its place while the guard is near, and has left the picture by the gap at which the guard is
/// no longer drawn.
const Curve slackByGap{
    {0, 0, Ease::linear}, {tuning::guard::minDistance, tuning::guard::minDistance, Ease::linear}, {5, 1.2F}};
/// While it chases, how far behind the runner the gorilla is drawn; by the gap at which the guard is no longer drawn
/// it has slid out of the bottom of the picture.
const Curve chaseBehindByGap{{0, staging::chaseBehind, Ease::linear},
                             {tuning::guard::minDistance, staging::chaseBehind, Ease::linear},
                             {5, staging::chaseBehindAtEdge}};

/// Seconds in which the gorilla takes on its chasing size, or its full size for the catch.
constexpr float regrowSeconds = 0.4F;

/// Keeps the chasing gorilla in the strip below the runner's feet in the camera's view: drawn smaller, and sunk
/// whenever it would rise into the line of sight to the runner, so that neither the runner nor the screen's hints
/// are hidden. At the catch and in the menu it is drawn at full size, where the clips place it.
/// It is placed once the frame's moves and poses have settled: a runner that drops from a jump covers more than the
/// margin in one step.
class ChaseSlack final : public Component {
 public:
  void lateUpdate() override {
    const Handle<Game> game = Game::Instance();
    const Handle<Object> runner = game ? game->getPlayer() : nullptr;
    if (!runner) return;
    const float gap = runner->position().z - object().root().position().z;
    followChase(gap);
    const float scale = std::lerp(1.0F, staging::chaseScale, _chasing);
    const float slack =
        std::lerp(slackByGap.at(gap), gap - chaseBehindByGap.at(gap) - staging::gorillaChasing.z * scale, _chasing);
    object().setLocalScale(scale);
    object().setLocalPosition(axis::forward * slack);
    object().translate(-axis::up * (_chasing * sinkBelowSight(*runner, scale)));
  }

 private:
  /// Eases towards the chase once the opening has brought the guard behind the runner, and back to full size
  /// during the leap of a catch, which starts from where the chase drew it.
  void followChase(float gap) {
    const Handle<GuardController> guard = object().root().get<GuardController>();
    const auto& [named, secondCatch] = gorilla::clips();
    const bool chasing = guard && guard->GameStarted && !playing({named.InitGameAnimation}) &&
                         (!guard->lost() || !playing({named.atrapaAnimation, secondCatch, named.loseBusMovil})) &&
                         gap >= 0;
    const float step = gameTime().delta() / regrowSeconds;
    _chasing = std::clamp(_chasing + (chasing ? step : -step), 0.0F, 1.0F);
  }

  bool playing(std::initializer_list<ClipPtr> clips) const {
    const Handle<Animator> animator = object().root().get<Animator>();
    return animator &&
           std::ranges::any_of(clips, [&](const ClipPtr& clip) { return animator->isCurrent(clip->name()); });
  }

  /// How far the gorilla's crown, as posed this frame, rises above the line from the camera to the runner's feet.
  float sinkBelowSight(const Object& runner, float scale) {
    const Handle<Object> camera = findByTag(tags::MainCamera);
    if (!_hair) _hair = object().findDeep(nameOf(Bone::hair));
    if (!camera || !_hair) return 0;
    const Vec3 eye = camera->position();
    const Vec3 feet = runner.position();
    const Vec3 crown = _hair->position() + axis::up * (staging::gorillaHatAboveHair * scale);
    const float depth = feet.z - eye.z;
    if (depth <= 0 || crown.z <= eye.z) return 0;
    const float sightY = eye.y + (feet.y - eye.y) * (crown.z - eye.z) / depth;
    return std::max(0.0F, crown.y + staging::sightMargin - sightY);
  }

  Handle<Object> _hair;
  float _chasing = 0;
};

/// The guard itself picks the states, so the machine has no transitions.
ControllerPtr guardStates() {
  static const ControllerPtr controller = [] {
    constexpr float settleSeconds = 0.1F;
    const auto& [named, secondCatch] = gorilla::clips();
    AnimatorController machine{.name = "Gorila"};
    for (const ClipPtr& clip :
         {named.waitAnimation, named.InitGameAnimation, named.loseAnimation, named.loseBusMovil, named.runAnimation,
          named.jumpAnimation, named.crouchAnimation, named.turnAnimation, named.atrapaAnimation, secondCatch}) {
      machine.states.push_back({clip->name(), clip, 1, settleSeconds});
    }
    return share(std::move(machine));
  }();
  return controller;
}

}  // namespace

Template guard() {
  return {"Gorila", [](Object& root) {
            constexpr float height = 3;
            constexpr float shadowSize = 2.8F;
            root.setLayer(layers::Guard);
            auto& controller = root.add<GuardController>();
            controller.Height = height;
            controller.LateralSpeed = tuning::guard::lateralSpeed;
            controller._layerObstacles = layers::solid;
            controller._guardAnimations = gorilla::clips().named;
            controller._body = root.child("Body");
            controller.HandTransform = root.child("Hand", {0, height / 2, staging::busStopZ});

            Object& slack = controller._body->child("Slack");
            slack.add<ChaseSlack>();
            const Skeleton skeleton(slack, gorilla::rig);
            Object& figure = *skeleton.figure;
            controller._shadow = gear::addShadow(root, shadowSize, "effects/shadow-faint.svg");
            controller._shadowTransform = figure;
            controller._bodyRenderers = {
                figure.add<SkinnedMeshRenderer>(gorilla::mesh(), materials::world(), figure, skeleton.bones),
                controller._shadow};
            controller._animation = root.add<Animator>(guardStates());
            controller._animation->lookAtBone = nameOf(Bone::head);
            root.add<SoundsAnimator>();
          }};
}

}  // namespace trevant::cast
