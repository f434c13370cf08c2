/*
 * Checks how characters look and move, both as models on a screen and during a run. Screen tests
 * instantiate a character, put on a skin, shoes or a board, and read which objects are active and
 * which controller the animator uses. Run tests steer the player through the driver and wait for
 * named animator states. Those waits matter, since a clip must have returned to running or riding
 * before the next action is tried.
 */
#include "content/cast/Riding.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "game/Layers.h"
#include "game/progress/Configuration.h"
#include "game/run/appearance/PlayerAnimator.h"
#include "game/run/appearance/RestartTransformForPlayer.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;
using Objects = std::vector<Handle<Object>>;

std::vector<bool> shown(const Objects& objects) {
  std::vector<bool> flags;
  for (const Handle<Object>& object : objects) flags.push_back(object->activeSelf());
  return flags;
}

class Appearance : public RunTest {
 protected:
  /// A character as a screen shows it.
  PlayerController& model(const std::string& name, eCharacterState state = eCharacterState::Idle) {
    if (!Game::Instance()) openMenu();
    PlayerController& made = *instantiate(resources().load("Player/" + name)).get<PlayerController>();
    made.InCharacterSelection = true;
    made.CharacterState = state;
    return made;
  }
  // The lambda copies its arguments, so the template does not depend on this call's variables.
  // `Deck` is the first child, which is why `childAt(0)` below finds it. Its offset of one unit is
  // meant for character2 alone.
  static Object& board(eBoardType type, std::vector<BoardController::AnimationClipOverride> overrides = {}) {
    return instantiate(Template("Board", [=](Object& root) {
      auto& design = root.add<BoardController>();
      design._boardType = type;
      design._animationOverride = overrides;
      root.child("Deck").child("Trail").add<ParticleSystem>(Emitter{}, std::make_shared<Material>());
      root.add<HideParticleBoardInMenu>();
      auto& fit = root.childAt(0).add<RestartTransformForPlayer>();
      fit.typeCharacterforRestart = eCharacterType::character2;
      fit.localPosition = {0, 1, 0};
    }));
  }
  // Tells whether the controller in use contains the clip, not whether it is playing now.
  static bool plays(const PlayerController& character, const ClipPtr& clip) {
    return std::ranges::count(character._animation->clips(), clip) > 0;
  }
  // Runs frames until the state is current, so a short transition is no failure; `limit` bounds
  // the wait.
  void expectState(std::string_view state, double limit = 0.5) {
    EXPECT_TRUE(runUntil([&] { return player()._animation->isCurrent(state); }, limit)) << state;
  }
};

TEST_F(Appearance, ASkinShowsItsOwnLookAndAnUnknownOneShowsTheLast) {
  PlayerController& roy = model("Player1");
  roy.setSkin(eSkinType::skin1);
  EXPECT_THAT(shown(roy._accesories), ElementsAre(false, true, false));
  // The character has no such skin, so the last of its three is taken, and `SkinType` and the
  // animator name follow that replacement instead of the request.
  roy.setSkin(eSkinType::skinFree1Navidad);
  EXPECT_THAT(shown(roy._accesories), ElementsAre(false, false, true));
  EXPECT_EQ(roy.SkinType, eSkinType::skin2);
  EXPECT_EQ(roy.namecurrentAnimator, roy.skinxAnimator[2].AnimatorSkin->name);
}

TEST_F(Appearance, TheRobotKeepsItsPlainAccessoriesAndChangesThoseOfThePlace) {
  PlayerController& robot = model("Player5");
  // Hand-made accessories, one on and one off: `setSkin` must leave both as they are, whereas on
  // Player1 it picks one of the list.
  robot._accesories = {robot.object().child("Antenna"), robot.object().child("Bow").setActive(false)};
  const Objects looks{robot._inGameAccesories[0].accesory, robot._inGameAccesories[1].accesory,
                      robot._selectionMenuAccesories[0].accesory, robot._selectionMenuAccesories[1].accesory};
  robot.setSkin(eSkinType::skin1);
  EXPECT_THAT(shown(robot._accesories), ElementsAre(true, false));
  // The model stands in character selection, so skin1 turns on the second menu accessory, the last
  // of the four. The call with false then switches to the first in-game one.
  EXPECT_THAT(shown(looks), ElementsAre(false, false, false, true));
  robot.ShowPlaceSpecificAccesories(eSkinType::skin0, false);
  EXPECT_THAT(shown(looks), ElementsAre(true, false, false, false));
}

TEST_F(Appearance, OfSeveralShoesThoseOfTheSavedSkinShow) {
  PlayerController& roy = model("Player1");
  Configuration::Instance()->setSkinType(eCharacterType::character1, eSkinType::skin1);
  roy.SetShoesObjectsActive(true);
  // With a single pair the saved skin does not matter. Once a second pair is added, skin1 selects
  // index 1.
  EXPECT_THAT(shown(roy._shoesObjects), ElementsAre(true));
  roy._shoesObjects.emplace_back(roy.object().child("Second"));
  roy.SetShoesObjectsActive(true);
  EXPECT_THAT(shown(roy._shoesObjects), ElementsAre(false, true));
  roy.SetShoesObjectsActive(false);
  EXPECT_THAT(shown(roy._shoesObjects), ElementsAre(false, false));
}

TEST_F(Appearance, ABoardBringsItsClipsOnlyToItsOwnRidersAndTakesThemAway) {
  PlayerController& darryl = model("Player2", eCharacterState::ShowBoard);
  darryl.InBoardSelection = true;
  // Set before the board arrives, so that finding the trail on this layer proves the board took it
  // over from its rider.
  darryl.object().setLayerDeep(layers::Stage);
  seconds(1);
  auto overrides = cast::ridingOverrides(cast::RidingStyle::seated);
  const ClipPtr seated = overrides.front().aReemplazar;
  const ControllerPtr own = darryl.skinxAnimator[0].AnimatorSkin;

  darryl.setBoard(board(eBoardType::board7, overrides));
  const Handle<Object> first = darryl._boardCurrent;
  EXPECT_EQ(darryl._animation->controller()->name, "Player2(Clone)_board7_override");
  // The board's clips are added on top: the character's own idle override has to survive beside
  // them.
  EXPECT_TRUE(plays(darryl, seated) && plays(darryl, own->overrides.at("idle")));
  EXPECT_TRUE(darryl._animation->isCurrent("intro_board"));
  EXPECT_EQ(first->findDeep("Trail")->layer(), layers::Stage);

  // The list now names characters 1 and 3 only, so the same clips must not reach this rider.
  for (auto& entry : overrides) entry.nroCharacter = {1, 3};
  darryl.setBoard(board(eBoardType::board8, overrides));
  EXPECT_FALSE(plays(darryl, seated));
  darryl.setBoard(board(eBoardType::board0));
  // Compares the controller itself and not just its name: without overrides the original one is
  // back in use.
  EXPECT_EQ(darryl._animation->controller(), own);
  // Replaced boards are gone only after a frame. The handle is then empty, and the latest board is
  // the one child left.
  frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(darryl._boardPosition->childCount(), 1U);
}

TEST_F(Appearance, ABoardFitsItselfToOneRiderAndShowsNoParticlesInItsStore) {
  // The plain pass has to come first, because the store object created in the second pass would
  // otherwise already be in the scene.
  for (const bool special : {false, true}) {
    PlayerController& rider = model(special ? "Player2" : "Player1");
    rider.InBoardSelection = true;
    frames(2);
    if (special) createObject("GuiBoardSelection2(Clone)");
    rider.setBoard(board(eBoardType::board1));
    frames(2);
    const Object& deck = rider._boardCurrent->childAt(0);
    EXPECT_EQ(deck.localPosition().y, special ? 1 : 0);
    EXPECT_EQ(deck.localScale(), Vec3(1));
    EXPECT_EQ(deck.childAt(0).activeSelf(), !special);
  }
}

TEST_F(Appearance, EachScreenPoseStandsAtTheRootAndOnlyTheDazedOneHasStars) {
  using enum eCharacterState;
  for (const auto& [state, clip] :
       {std::pair{Idle, "idle 1"}, {Reward, "Record_base"}, {ShowBoard, "intro_board"}, {LoseGame, "lose_game"}}) {
    const PlayerController& roy = model("Player1", state);
    frames(3);
    EXPECT_TRUE(roy._animation->isCurrent(clip)) << clip;
    // `Travel` must stay within one unit of its parent, or the pose would stand beside its place
    // on the screen.
    EXPECT_LT(glm::length(roy.object().findDeep("Travel")->localPosition()), 1) << clip;
    EXPECT_EQ(roy.object().get<PlayerAnimator>()->_estrellas->activeSelf(), state == LoseGame) << clip;
  }
}

TEST_F(Appearance, AnIdleVariantIsDrawnEveryFourSecondsAtMost) {
  const PlayerController& roy = model("Player1");
  frames(3);
  // A marker that no draw can produce, as drawn numbers end at `cantIdle - 2`. While it is still
  // there, nothing has been drawn.
  constexpr int untouched = 99;
  roy._animation->setInteger("intAnimation", untouched);
  // Dividing by the time scale makes this 3.8 seconds of game time, just short of the four second
  // interval.
  seconds(3.8 / gameTime().scale);
  EXPECT_EQ(roy._animation->getInteger("intAnimation"), untouched);
  seconds(0.4);
  EXPECT_LE(roy._animation->getInteger("intAnimation"), roy.cantIdle - 2);
  EXPECT_TRUE(runUntil([&] { return !roy._animation->isCurrent("idle 1"); }, 1));
}

TEST_F(Appearance, TheClipsFollowARunAndAlwaysFindBackToIt) {
  startBareRun();
  expectState("Correr");
  const std::pair<Swipe, const char*> swipes[] = {
      {Swipe::up, "Jump"}, {Swipe::down, "Slide"}, {Swipe::left, "Sidestep"}};
  for (const auto& [swipe, state] : swipes) {
    driver.swipe(swipe);
    expectState(state);
    // Waiting for the return to running keeps one swipe's clip from being mistaken for the next.
    expectState("Correr", 1.5);
  }
  // No wait between these two: the slide has to cut into the jump.
  driver.swipe(Swipe::up);
  driver.swipe(Swipe::down);
  expectState("Slide");
  const std::pair<ePowerUpType, const char*> powerUps[] = {{ePowerUpType::pogo, "PogoLeap"},
                                                           {ePowerUpType::jetpack, "JetPack"},
                                                           {ePowerUpType::shoes, "Bound"},
                                                           {ePowerUpType::magnet, "RunWithMagnet"}};
  for (const auto& [type, state] : powerUps) {
    take(type);
    expectState(state, 1.5);
    // The longer limit lets the power-up run out before the next one is taken.
    expectState("Correr", 12);
  }
  giveBoard();
  // From here on `Ride` takes the place of `Correr` as the state to which a jump returns.
  expectState("Ride");
  driver.swipe(Swipe::up);
  expectState("BoardJump");
  expectState("Ride", 1.5);
}

TEST_F(Appearance, ACrashPlaysOnceLeadsToTheCatchAndPlaysAgainAfterAContinue) {
  startBareRun();
  // The second round shows that the crash clip can play again after a continue.
  for (int loss = 0; loss < 2; ++loss) {
    runTo(position().z + 40);
    crash();
    expectState("initChocar");
    // Read only after the crash has begun, since this flag tells which of the two catch clips will
    // follow.
    const bool second = player().object().get<PlayerAnimator>()->AnimationLose2;
    expectState(second ? "atrapa-personaje2" : "atrapa-personaje", 3);
    seconds(1);
    // A clip restarted on every frame would stay near zero, so progress after a second proves that
    // it plays through.
    EXPECT_GT(player()._animation->normalizedTime(), 0.05F);
    game().SetContinue(false);
    expectState("Correr");
    // Waits until the run is back above normal speed before the next round crashes it again.
    EXPECT_TRUE(runUntil([] { return gameTime().scale > 1; }));
  }
}

}  // namespace
}  // namespace trevant
