/*
 * Turns each runner of the roster into a player template and registers it as a resource. A
 * template pairs a name with a builder, which puts the controller on the root first, since the
 * helpers then store their objects and settings in its fields. The body comes next, then the
 * skeleton built on it, and last the looks and gear that hang from that skeleton. Looks are
 * created without meshes, which are modelled only when a look is enabled.
 */
#include <fmt/core.h>

#include "content/Materials.h"
#include "content/Portrait.h"
#include "content/cast/Cast.h"
#include "content/cast/Gear.h"
#include "content/cast/Roster.h"
#include "content/tuning.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuiltOnce.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/Layers.h"
#include "game/run/appearance/PlayerAnimator.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/character/PlayerController.h"

namespace trevant::cast {
namespace {

/// Gives the renderer beside it its mesh when it is first shown: most looks never are.
class LookLoader final : public Component {
 public:
  LookLoader(const Runner& runner, std::size_t skin) : runner_(runner), skin_(skin) {}

  // Needs a skinned renderer on the same object. It runs again on every enabling, which is cheap
  // because the mesh is kept after the first time.
  void onEnable() override { object().get<SkinnedMeshRenderer>()->mesh = lookMesh(runner_, skin_); }

 private:
  // Not a copy, so the runner must outlive this component; those of the roster live as long as the
  // program.
  const Runner& runner_;
  std::size_t skin_;
};

Object& addLook(const Skeleton& skeleton, const Runner& runner, std::size_t skin) {
  // Inactive while it is put together, so that the loader does not model a mesh before the look is
  // wanted.
  Object& look = skeleton.figure->child(fmt::format("Look{}", skin)).setActive(false);
  look.add<SkinnedMeshRenderer>(nullptr, materials::world(), look, skeleton.bones);
  look.add<LookLoader>(runner, skin);
  return look;
}

// A look's position in the runner's list is also its skin value, and the order and animator lists
// grow in step with it. Only position 0 starts active, so just one look is modelled at the start.
void addSkins(PlayerController& player, const Skeleton& skeleton, const Runner& runner) {
  for (std::size_t position = 0; position < runner.looks.size(); ++position) {
    const auto skin = static_cast<eSkinType>(position);
    player._orderskin.push_back(skin);
    player.skinxAnimator.push_back({nullptr, runnerController(runner.looks[position].temper), clips::idleVariants + 1});
    // A change of skin leaves the robot's plain accessories alone, so its looks are bound to places instead.
    if (runner.type == eCharacterType::character5) {
      // Each of these looks gets two objects, one for the run and one for the selection menu, and
      // the menu's stays hidden at first.
      player._inGameAccesories.push_back({skin, addLook(skeleton, runner, position).setActive(position == 0)});
      player._selectionMenuAccesories.push_back({skin, addLook(skeleton, runner, position)});
    } else {
      player._accesories.emplace_back(addLook(skeleton, runner, position).setActive(position == 0));
    }
  }
  // The first skin supplies the defaults, so a runner must have at least one look.
  player.cantIdle = player.skinxAnimator.front()._cantIdle;
  player.namecurrentAnimator = player.skinxAnimator.front().AnimatorSkin->name;
  // The looks are painted in their vertices, and so have no texture.
  player._bodyMaterial = materials::world();
}

// Needs the controller's body to be set, as the portal sparks hang from it.
void addGear(PlayerController& player, const Skeleton& skeleton, const Build& build) {
  // A ray from the chest finds the ground half a unit away, which halves the shadow's size and darkness.
  constexpr float shadowSize = 2.7F;
  player._shoesObjects = {gear::addShoes(skeleton, build)};
  player._magnetObject = gear::addMagnet(skeleton);
  player._jetpackObject = gear::addJetpack(skeleton, build);
  player._jetpackEstela = gear::addJetpackTrail(skeleton, build);
  player._boardPosition = skeleton.mount->child("BoardPosition");
  player.bonusPortalVfx = gear::addPortalSparks(*player._body);
  // The shadow hangs from the root, so it does not inherit the body's own movement; the figure is
  // only its anchor.
  player._characterShadow = gear::addShadow(player.object(), shadowSize, "effects/shadow.svg");
  player._shadowAnchor = skeleton.figure;
  gear::addSlideDust(skeleton);
}

void tune(PlayerController& player) {
  using namespace tuning::character;
  player._layerObstacles = layers::solid;
  // One layer has to be turned into a mask first, unlike the solid layers above, which are
  // assigned as they are.
  player._layerCollectables = maskOf(layers::Collectable);
  player.Height = height;
  player._rotationAngle = {0, laneChangeYaw, laneChangeRoll};
  // Rises from 0 to 1 in 0.55 seconds, fast at first and slowing towards the end.
  player._jetpackMotion = {{0, 0, Ease::out}, {0.55F, 1}};
  player.maxPogoBonusTimer = pogoHangTime;
}

SpritePtr icon(const Runner& runner) {
  const std::string name = toString(runner.type);
  return builtOnce(name, [&] {
    constexpr Rect bust{{-0.74F, 0.84F}, {0.74F, 2.32F}};
    // Always shows the first look, so the type's name is enough of a key. The frame is square,
    // 1.48 on each side.
    return pictureSprite(name, portrait(*lookMesh(runner, 0), {.turn = {0, 190, 0}, .frame = bust}));
  });
}

Template player(const Runner& runner) {
  // The builder holds the runner by reference and may run much later, so the runner must not be a
  // temporary.
  return {fmt::format("Player{}", static_cast<int>(runner.type)), [&runner](Object& root) {
            using namespace tuning::character;
            root.setTag("Player");
            // Centred at half its height, so that the capsule's lower end rests at the root's
            // origin.
            root.add<CharacterController>(Capsule{capsuleRadius, capsuleHeight, {0, capsuleHeight / 2, 0}});
            auto& controller = root.add<PlayerController>();
            controller.CharacterType = runner.type;
            controller._iconPlayer = icon(runner);
            controller._body = root.child("Body");
            controller._animation = root.add<Animator>(runnerController(runner.looks.front().temper));
            tune(controller);

            const Skeleton skeleton(*controller._body, runnerRig(runner.build), runner.scale);
            addSkins(controller, skeleton, runner);
            addGear(controller, skeleton, runner.build);
            root.add<PlayerAnimator>()._estrellas = gear::addStars(skeleton);
            root.add<SoundsAnimator>();
          }};
}

}  // namespace

void registerCast() {
  for (const Runner& runner : roster()) {
    const Template source = player(runner);
    // The key is "Player/Player" and the number of the character type, so renumbering the types
    // changes the keys.
    resources().add("Player/" + source.name(), source);
  }
}

}  // namespace trevant::cast
