

#include "content/Materials.h"
#include "content/cast/Cast.h"
#include "content/cast/Gear.h"
#include "content/cast/Staging.h"
#include "content/cast/gorilla/Gorilla.h"
#include "content/tuning.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/run/Game.h"
#include "game/run/audio/SoundManager.h"

namespace trevant::cast {
namespace {

/// The gorilla holds its place while the guard is near, and has left the picture by the gap at which the guard is
/// no longer drawn.
const Curve slackByGap{
    {0, 0, Ease::linear}, {tuning::guard::minDistance, tuning::guard::minDistance, Ease::linear}, {5, 1.2F}};

/// Keeps the gorilla at the foot of the picture, however near the guard's root comes to the runner.
class ChaseSlack final : public Component {
 public:
  void fixedUpdate() override {
    const Handle<Game> game = Game::Instance();
    const Handle<Object> runner = game ? game->getPlayer() : nullptr;
    if (!runner) return;
    const float gap = runner->position().z - object().root().position().z;
    object().setLocalPosition(axis::forward * slackByGap.at(gap));
  }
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
