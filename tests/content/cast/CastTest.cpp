/*
 * Checks the cast's models and animations against the numbers the game relies on: triangle counts,
 * clearance under a bar and positions in the opening. `puppet` gives the tests an animated figure
 * without its game logic; they set its state, let frames or seconds pass and then measure its
 * bones or read the log. The model test needs no figure and goes through the roster's meshes.
 */
#include "content/cast/Cast.h"

#include <fmt/core.h>

#include "content/cast/Roster.h"
#include "content/cast/Staging.h"
#include "content/tuning.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Resources.h"
#include "game/progress/catalogue/CharacterNames.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/GuardController.h"
#include "support/GameTest.h"

namespace trevant::cast {
namespace {

class Cast : public ContentTest {
 protected:
  /// An instance of which only the animator runs.
  static Animator& puppet(const Template& source) {
    // The other components are switched off in the template, before the instance exists, so that
    // none of them moves the figure; they can still be looked up and read, as tests below do.
    return *instantiate(Template("Stand", [&](Object& stand) {
              for (const auto& part : stand.child(source).components()) {
                part->setEnabled(dynamic_cast<Animator*>(part.get()) != nullptr);
              }
            })).getInChildren<Animator>();
  }
  static Template player(int number) { return resources().load(fmt::format("Player/Player{}", number)); }
  static Object& part(const Animator& animator, std::string_view name) { return *animator.object().findDeep(name); }
};

TEST_F(Cast, EveryNamedLookAndNoOtherHasAModelWithinTheBudget) {
  constexpr std::size_t mostTriangles = 5500;
  for (const Runner& runner : roster()) {
    for (std::size_t skin = 0; skin < 3; ++skin) {
      const std::string name(characterName(runner.type, static_cast<eSkinType>(skin)));
      // With two looks, skins 0 and 1 must have a name and skin 2 none.
      ASSERT_EQ(skin < runner.looks.size(), !name.empty()) << toString(runner.type) << " " << skin;
      if (name.empty()) continue;
      const MeshPtr mesh = lookMesh(runner, skin);
      // Three indices make a triangle, so 16,497 indices (5499) pass and 16,500 (5500) fail.
      EXPECT_LT(mesh->indices.size() / 3, mostTriangles) << name;
      EXPECT_NEAR(mesh->bounds.min.y, 0, 0.01F) << name;
      EXPECT_TRUE(std::ranges::all_of(mesh->vertices, [](const Vertex& v) { return glm::length(v.position) < 2.5F; }))
          << name;
    }
  }
}

TEST_F(Cast, EveryStateFindsItsBonesAndItsExits) {
  for (const Template& source : {player(1), guard()}) {
    Animator& animator = puppet(source);
    for (const AnimatorState& state : animator.controller()->machine().states) {
      animator.restart(state.name);
      frames(2);
    }
  }
  EXPECT_EQ(appLog().count("finds no"), 0);
}

TEST_F(Cast, TheBiggestRunnerDucksUnderABarOnFootAndOnEveryKindOfBoard) {
  constexpr float barY = 1.3F;
  Animator& animator = puppet(player(9));
  const auto crown = [&] {
    const Object& head = part(animator, "Head");
    // Brings the head's centre into the bone's own space by measuring it from the neck, then adds
    // the radius as the bone is scaled in the world.
    return head.toWorld(Figure::headCentre - runnerRig().neck).y + Figure::headRadius * head.worldScale().y;
  };
  animator.setBool("isCrouching", true);
  animator.crossFade("Slide", 0);
  seconds(0.3);
  EXPECT_LT(crown(), barY);

  animator.setBool("isBoard", true);
  BoardController& board = animator.object().add<BoardController>();
  // Goes up to `captain`, so a style numbered after it would not be tried.
  for (int style = 0; style <= static_cast<int>(RidingStyle::captain); ++style) {
    board._animationOverride = ridingOverrides(static_cast<RidingStyle>(style));
    board.ReplaceAnimator(animator, eCharacterType::character9);
    seconds(0.3);
    // The controller is switched off, so the board's height is added by hand: a crown at 1.0 on a
    // board of 0.25 gives 1.25 and passes under 1.3.
    EXPECT_LT(crown() + animator.object().get<PlayerController>()->alturaBoard, barY) << "style " << style;
  }
}

TEST_F(Cast, TheOpeningCarriesTheRunnerToItsRootInTimeWithTheGorillaBehind) {
  Animator& runner = puppet(player(14));
  Animator& gorilla = puppet(guard());
  frames(1);
  EXPECT_NEAR(part(runner, "Hips").position().z, -15, 1);
  runner.play("Arranca_personaje");
  gorilla.play(gorilla.object().get<GuardController>()->_guardAnimations.InitGameAnimation->name());
  for (float time = 0; time < tuning::startTime; time += frameSeconds) {
    frames(1);
    // Measured after each frame, so the gorilla may not come within 2 units even for a moment.
    ASSERT_GT(glm::distance(part(runner, "Hips").position(), part(gorilla, "Hips").position()), 2) << time;
  }
  EXPECT_NEAR(part(runner, "Hips").position().z, 0, 0.01F);
  EXPECT_TRUE(runner.isCurrent("Arranca_personaje"));
  EXPECT_NEAR(part(gorilla, "Hips").position().z, staging::gorillaChasing.z, 0.5F);
}

}  // namespace
}  // namespace trevant::cast
