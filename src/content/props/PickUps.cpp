/*
 * Builds the pick-ups of the street and the prizes that come out of a surprise box. makePickUp()
 * gives each pick-up its layer, trigger, controller and flare, and the function that called it
 * then adds the model and, where there is one, the animation. Clips find their targets by child
 * name: "Model" for the pogo, and "Chest", "Lid", "Sparks", "SurprisePoint" and "Destello" for the
 * box. Prizes are separate templates with a SurpriseController and no collider.
 */
#include <array>

#include "content/Materials.h"
#include "content/props/Effects.h"
#include "content/props/PropMeshes.h"
#include "content/props/Props.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/run/pickups/PowerUpController.h"
#include "game/run/pickups/SurpriseController.h"

namespace trevant::props {
namespace {

// Shared by the model and its flare, which keeps the flare centred on the model.
constexpr Vec3 hover{0, 1.35F, 0};
constexpr Color chestWood = rgb(0x2F7DF0);
constexpr Color chestTrim = rgb(0xFFC81E);

// Returns the controller so that the caller can add what only its own kind needs, such as an
// animation or a surprise point.
PowerUpController& makePickUp(Object& pickUp, ePowerUpType type, Color glow, Vec3 glowAt) {
  pickUp.setLayer(layers::Collectable);
  pickUp.add<CapsuleCollider>(Capsule{.radius = 1.1F, .height = 3.4F, .center = {0, 1, 0}}).trigger = true;
  auto& controller = pickUp.add<PowerUpController>();
  controller.PowerUpType = type;
  // Has to come before the rays, which are attached through this same field.
  controller._destello = pickUp.child("Destello", glowAt);
  // Behind the model, which would otherwise cut through it as it spins.
  addGlow(controller._destello->child("Rays", {0, 0, 1.1F}), "effects/flare.svg", 4.2F, glow);
  return controller;
}

// The mesh comes as a function and is called when the object is built, so making the template
// builds no mesh.
Template floating(std::string name, ePowerUpType type, MeshPtr (*mesh)(), Color glow) {
  return {std::move(name), [=](Object& pickUp) {
            makePickUp(pickUp, type, glow, hover);
            pickUp.child("Model", hover).setLocalScale(1.15F).add<MeshRenderer>(mesh(), materials::world());
          }};
}

// Width grows as height shrinks and the other way round, as in something elastic. It ends at the
// scale it began with, so it can be played again without a jump.
ClipPtr bounceClip() {
  static const ClipPtr clip = share(AnimationClip("pogo", 0.5F)
                                        .scale("Model", {{0, Vec3(1)},
                                                         {0.06F, {1.3F, 0.5F, 1.3F}},
                                                         {0.18F, {0.8F, 1.45F, 0.8F}},
                                                         {0.32F, {1.1F, 0.85F, 1.1F}},
                                                         {0.5F, Vec3(1)}}));
  return clip;
}

Template pogo(std::string name, ePowerUpType type) {
  return {std::move(name), [type](Object& pickUp) {
            auto& controller = makePickUp(pickUp, type, rgb(0xFF7DB4), hover);
            // Placed near the ground instead of at `hover`, because this mesh stands on its
            // origin. The bounce scales about that point, so the foot stays put while the rest
            // squashes.
            pickUp.child("Model", {0, 0.2F, 0}).add<MeshRenderer>(pogoMesh(), materials::world());
            controller._animation = pickUp.add<ClipPlayer>().addClip(bounceClip());
          }};
}

// On a stage the chest sits on the pivot and loses the flare that marks it in the street.
AnimationClip stagedChest(std::string name, float length, AnimationClip::Wrap wrap) {
  AnimationClip clip(std::move(name), length, wrap);
  // Both chest clips carry these keys, so going from one to the other keeps the chest at -0.5
  // instead of the 0.6 it has in the street.
  clip.position("Chest", {{0, {0, -0.5F, 0}}}).active("Destello", {{0, 0}});
  return clip;
}

// Each track ends on the pose it started from, which hides the seam of the loop. The chest
// squashes until 0.8 s, then rattles from 0.9 to 1.4 s while the lid lifts by 9 degrees.
ClipPtr chestIdleClip() {
  static const ClipPtr clip = share(
      stagedChest("IdleCobre", 1.6F, AnimationClip::Wrap::loop)
          .rotation(
              "Chest",
              {{0, {}, Ease::step}, {0.9F, {}}, {1, {0, 0, 6}}, {1.12F, {0, 0, -6}}, {1.24F, {0, 0, 4}}, {1.4F, {}}})
          .scale("Chest",
                 {{0, Vec3(1)}, {0.8F, {1.05F, 0.93F, 1.05F}}, {1.05F, {0.96F, 1.08F, 0.96F}}, {1.6F, Vec3(1)}})
          .rotation("Lid", {{0, {}, Ease::step}, {0.95F, {}, Ease::out}, {1.1F, {9, 0, 0}, Ease::in}, {1.25F, {}}}));
  return clip;
}

// The level "Chest" rotation clears a tilt that the idle clip may have left, such as 6 degrees at
// 1 s. The lid starts to open at 0.18 s, the prize starts to rise at 0.2 s and the sparks follow
// at 0.22 s.
ClipPtr chestOpenClip() {
  static const ClipPtr clip = share(
      stagedChest("abrirCofre", 0.9F, AnimationClip::Wrap::once)
          .rotation("Chest", {{0, {}}})
          .scale("Chest", {{0, Vec3(1)}, {0.15F, {1.18F, 0.75F, 1.18F}}, {0.3F, {0.9F, 1.18F, 0.9F}}, {0.55F, Vec3(1)}})
          .rotation("Lid", {{0, {}, Ease::step}, {0.18F, {}, Ease::overshoot}, {0.55F, {112, 0, 0}}})
          .position("SurprisePoint", {{0.2F, {0, 0.5F, 0}, Ease::overshoot}, {0.8F, {0, 1.45F, -0.15F}}})
          .scale("SurprisePoint", {{0.2F, Vec3(0.01F), Ease::overshoot}, {0.8F, Vec3(1.1F)}})
          .active("Sparks", {{0, 0, Ease::step}, {0.22F, 1}}));
  return clip;
}

// The name carries the number of the type, as in "Surprise_7". `size` picks the model and is
// independent of the amount paid.
Template surprise(eSurpriseType type, int amount, MeshPtr (*mesh)(int), int size) {
  return {fmt::format("Surprise_{}", static_cast<int>(type)), [=](Object& prop) {
            auto& controller = prop.add<SurpriseController>();
            controller.SurpriseType = type;
            controller.Cantidad = amount;
            controller.RotacionY = true;
            // A gentle sway keeps the prize's face towards the player.
            controller._curva = {{0, -0.04F, Ease::inOut}, {0.5F, 0.04F, Ease::inOut}, {1, -0.04F}};
            controller._object = prop.child("Model");
            controller._object->add<MeshRenderer>(mesh(size), materials::world());
          }};
}

}  // namespace

Template surpriseBox() {
  return {"SurpriseBox", [](Object& pickUp) {
            auto& controller = makePickUp(pickUp, ePowerUpType::surprisebox, rgb(0xFFE27A), {0, 1.2F, 0});
            Object& chest = pickUp.child("Chest", {0, 0.6F, 0});
            chest.add<MeshRenderer>(chestBaseMesh(chestWood, chestTrim), materials::world());
            // Hung at the hinge, so the clips' rotation swings the lid about its back edge instead
            // of its middle.
            chest.child("Lid", chestHinge).add<MeshRenderer>(chestLidMesh(chestWood, chestTrim), materials::world());
            // Off until the opening clip activates it, and turned so that the sparks fly upwards.
            addSparks(chest.child("Sparks", {0, 0.8F, 0}).setLocalEuler({-90, 0, 0}).setActive(false),
                      {.rate = 14,
                       .burst = 24,
                       .area = {1, 0.6F, 0},
                       .spread = 35,
                       .startSpeed = 1.5F,
                       .size = 0.3F,
                       .colors = {rgb(0xFFE27A), rgb(0xFFFFFF)}});
            // The tiny scale matches the first key of the opening clip. As a child of the chest,
            // the point follows its squash and stretch.
            controller.SurprisePoint = chest.child("SurprisePoint", {0, 0.5F, 0}).setLocalScale(0.01F);
            controller._animation = pickUp.add<ClipPlayer>().addClip(chestIdleClip()).addClip(chestOpenClip());
          }};
}

// The board needs a lambda because hoverboardMesh takes a count: a default argument is not part of
// a function's type, so the function itself would not fit the parameterless pointer.
std::vector<Template> powerUps() {
  return {floating("Shoes", ePowerUpType::shoes, shoesMesh, rgb(0x8CFF9E)),
          floating("JetPack", ePowerUpType::jetpack, jetpackMesh, rgb(0xFFB35C)),
          floating("Magnet", ePowerUpType::magnet, magnetMesh, rgb(0x7DEBFF)),
          floating("ScoreMultiplier", ePowerUpType::scoremultiplier, multiplierMesh, rgb(0xE0A3FF)),
          floating(
              "Board", ePowerUpType::board, [] { return hoverboardMesh(); }, rgb(0x7DEBFF)),
          pogo("Pogo", ePowerUpType::pogo),
          pogo("SidePogo", ePowerUpType::sidePogo),
          surpriseBox()};
}

std::vector<Template> surprises() {
  constexpr std::array coinAmounts{200, 400, 750, 1500, 5000};
  constexpr std::array boardAmounts{1, 2, 3, 5, 10};
  constexpr int sizes = coinAmounts.size();
  std::vector<Template> props;
  // Relies on eSurpriseType listing the five coin prizes first and then the five board prizes. For
  // i = 2 this adds type 2 with 750 coins and type 7 with 3 boards, both at size 3. The list
  // therefore alternates, and a position in it is not the type: type 2 sits at index 4. The size
  // stays within the 1 to 5 that the meshes accept, so the prize of 10 boards shows 5.
  for (int i = 0; i < sizes; ++i) {
    props.push_back(surprise(static_cast<eSurpriseType>(i), coinAmounts.at(i), coinPileMesh, i + 1));
    props.push_back(surprise(static_cast<eSurpriseType>(sizes + i), boardAmounts.at(i), hoverboardMesh, i + 1));
  }
  return props;
}

}  // namespace trevant::props
