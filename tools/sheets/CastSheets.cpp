/*
 * Photographs the cast: the looks of each runner, portraits, strips of movement and the scenes of
 * the story. Figures are built from their templates, put into an animation state by name and moved
 * by the studio's time, with no game around them. A picture follows the cycle of placing, aiming
 * the camera, advancing, snapping and clearing. Clearing removes what was placed, while the code
 * counts on the camera and the light staying as they were last set.
 */
#include <fmt/core.h>

#include "content/cast/Cast.h"
#include "content/cast/Roster.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

#include "game/run/character/PlayerController.h"

#include "sheets/Sheets.h"

namespace trevant::sheets {
namespace {

constexpr int framesPerStrip = 8;

/// Only the animator of `source` runs: there is no game around it.
Object& placePuppet(Studio& studio, const Template& source) {
  // The stand exists so that the figure's components can be switched while the template is being
  // built. childAt(0) then steps past the stand and returns the figure itself.
  return studio
      .place(Template(source.name(),
                      [&](Object& stand) {
                        Object& figure = stand.child(source);
                        for (const auto& component : figure.components()) {
                          component->setEnabled(dynamic_cast<Animated*>(component.get()) != nullptr);
                        }
                      }))
      .childAt(0);
}

Template playerTemplate(eCharacterType type) {
  return resources().load(fmt::format("Player/Player{}", static_cast<int>(type)));
}

// The controller serves here as the way to the animator, the body and the gear. A fade of 0 puts
// the figure straight into the state, so the first picture shows no blend with another.
PlayerController& placePlayer(Studio& studio, eCharacterType type, const char* state) {
  PlayerController& player = *placePuppet(studio, playerTemplate(type)).get<PlayerController>();
  player._animation->crossFade(state, 0);
  return player;
}

// Lifts the body by alturaBoard and hangs the board from the player's board position. Callers that
// need a board must ask for it, since setting "isBoard" on the animator is a separate step.
Object& giveBoard(PlayerController& player) {
  player._body->setLocalPosition(axis::up * player.alturaBoard);
  return player._boardPosition->child(resources().load("Boards/Board0"));
}

void lightFrom(Studio& studio, Vec3 from) {
  // The sun follows the camera, shifted to one side and upwards, so that the side in view is lit.
  // From (0, 3.2, -4.6) the direction is (2, 6.2, -4.6) before it is normalised.
  studio.camera().atmosphere.sunDirection = glm::normalize(from + Vec3(2, 3, 0));
}

void placeGround(Studio& studio) { studio.place(MeshBuilder().paint(rgb(0x7D8496)).sheet({12, 60}).build()); }

void eachLook(Studio& studio, const char* state, Vec3 from) {
  lightFrom(studio, from);
  for (const cast::Runner& runner : cast::roster()) {
    for (std::size_t skin = 0; skin < runner.looks.size(); ++skin) {
      // The index into the looks is used as the skin's number, so the order of the looks must
      // match eSkinType.
      placePlayer(studio, runner.type, state).setSkin(static_cast<eSkinType>(skin));
      // Distance and aim grow with the runner, which keeps tall and short ones equally large in
      // the picture. A scale of 1.5 aims at a height of 1.68.
      studio.look(from * runner.scale, axis::up * (1.12F * runner.scale));
      studio.advance(0.4);
      studio.snap();
      studio.clear();
    }
  }
}

// Time moves before each picture, so a strip of 0.4 seconds shows 0.05 to 0.4 and not the very
// start. The studio is cleared at the end, and a caller has to place everything again for its next
// strip.
void takeStrip(Studio& studio, float seconds) {
  for (int frame = 0; frame < framesPerStrip; ++frame) {
    studio.advance(seconds / framesPerStrip);
    studio.snap();
  }
  studio.clear();
}

// One row of a film sheet. `seconds` is the time that the strip covers, divided evenly among its
// pictures.
struct Strip {
  const char* state;
  float seconds;
  /// The parameters that keep the animator in the state.
  std::vector<const char*> raised;
  /// The object of the gear that goes with it.
  const char* gear = nullptr;
};

void takeStrips(Studio& studio, const std::vector<Strip>& strips, Vec3 from) {
  lightFrom(studio, from);
  for (const Strip& strip : strips) {
    placeGround(studio);
    PlayerController& player = placePlayer(studio, eCharacterType::character1, strip.state);
    for (const char* parameter : strip.raised) player._animation->setBool(parameter, true);
    // The board follows from the raised parameters, so a strip that lists "isBoard" needs no gear
    // entry for it. This has to come after the loop that sets them.
    if (player._animation->getBool("isBoard")) giveBoard(player);
    // The name must be that of an object somewhere below the player, as the result is used at
    // once.
    if (strip.gear != nullptr) player.object().findDeep(strip.gear)->setActive(true);
    studio.look(from, axis::up * 1.1F);
    takeStrip(studio, strip.seconds);
  }
}

}  // namespace

void looks(Studio& studio) { eachLook(studio, "idle 1", {-1.2F, 1.6F, 4.7F}); }

void looksFromBehind(Studio& studio) { eachLook(studio, "Correr", {0, 3.2F, -4.6F}); }

void portraits(Studio& studio) {
  for (const cast::Runner& runner : cast::roster()) {
    // The icon is read from the template's controller, and only a sprite is placed, not the
    // runner.
    const SpritePtr icon = playerTemplate(runner.type).inspect<PlayerController>()->_iconPlayer;
    studio.place(Template("Icon", [&](Object& holder) { holder.add<SpriteRenderer>(icon); }));
    studio.look({0, 0, -2}, {});
    studio.snap();
    studio.clear();
  }
}

void moves(Studio& studio) {
  takeStrips(studio,
             {{"Correr", 0.5F, {}},
              {"Jump", 0.45F, {"isJump"}},
              {"Somersault", 0.6F, {"isJump", "isBoots"}, "SuperShoes"},
              {"Slide", 0.7F, {"isCrouching"}},
              {"RunWithMagnet", 0.5F, {"magnet"}, "HeldMagnet"},
              {"Ride", 1.4F, {"isBoard"}},
              {"BoardJump", 0.4F, {"isBoard", "isJump"}},
              {"BoardDuck", 0.6F, {"isBoard", "isCrouching"}},
              {"JetPack", 1.1F, {"isJet"}, "Jetpack"},
              {"Choca", 0.4F, {}},
              {"initChocar", 0.85F, {"isAtrapar"}}},
             {2.6F, 2.4F, -4.6F});
}

void poses(Studio& studio) {
  takeStrips(studio,
             {{"idle 1 variant 0", 1.9F, {}},
              {"idle 1 variant 1", 1.7F, {}},
              {"idle 1 variant 2", 2.2F, {}},
              {"idle 1 variant 3", 2.1F, {}},
              {"Record_base", 1.16F, {}},
              {"lose_game", 1.8F, {}, "Estrellas"},
              {"ShowBoard variant 0", 1.1F, {"isBoard"}}},
             {0.6F, 1.7F, 5.4F});
  // Captain has to stay the last riding style, with the values before it running up from 0 without
  // gaps. The camera is still where takeStrips left it.
  for (int style = 0; style <= static_cast<int>(cast::RidingStyle::captain); ++style) {
    PlayerController& player = placePlayer(studio, eCharacterType::character3, "ShowBoard");
    Object& board = giveBoard(player);
    // The override must be on the board before ReplaceAnimator is called on it.
    board.get<BoardController>()->_animationOverride = cast::ridingOverrides(static_cast<cast::RidingStyle>(style));
    board.get<BoardController>()->ReplaceAnimator(*player._animation, player.CharacterType);
    studio.snap();
    studio.clear();
  }
}

void story(Studio& studio) {
  // Adds ground, runner and guard to whatever is already placed, and ends by clearing it all. A
  // cage therefore has to be placed before each stage that shows it, and the stages without that
  // call have none.
  const auto stage = [&](const char* runnerState, const char* guardState, float seconds) {
    placeGround(studio);
    placePlayer(studio, eCharacterType::character1, runnerState);
    placePuppet(studio, cast::guard()).get<Animator>()->crossFade(guardState, 0);
    takeStrip(studio, seconds);
  };
  studio.camera().fieldOfView = 80.5F;
  studio.camera().object().setPosition({4.66F, 1.05F, -16.17F}).setEuler({347.19F, 286.16F, 2.22F});
  placePuppet(studio, cast::cage());
  stage("Espera", "espera", 6);
  studio.camera().fieldOfView = 60;
  studio.look({7, 6, -23}, {-1, 1, -10});
  placePuppet(studio, cast::cage()).get<ClipPlayer>()->play("arranca-jaula");
  stage("Arranca_personaje", "arranca", 2);
  studio.camera().fieldOfView = 34;
  studio.look({6, 6, -17}, {0, 1, -3});
  stage("Correr", "corre", 0.5F);
  studio.look({0.4F, 5, -11}, {0.4F, 1.6F, 0});
  stage("atrapa-personaje", "atrapa", 2);
  stage("atrapa-personaje2", "atrapa2", 1.8F);
  stage("Flattened", "pierde-bus", 1);
}

}  // namespace trevant::sheets
