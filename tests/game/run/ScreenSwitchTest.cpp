/*
 * Changes screens in a bare run and from the menu, then checks the log and the scene a few frames
 * later, since the banner isn't told within the call. Log counts are compared with those taken
 * before the first change.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/Tags.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

using ScreenSwitchTest = RunTest;

TEST_F(ScreenSwitchTest, TheBannerFollowsTheRunStateOneFrameAfterEachScreenChange) {
  startBareRun();
  const auto told = [] { return std::pair(appLog().count("myPlugin EnterGame"), appLog().count("myPlugin ExitGame")); };
  const auto [entered, left] = told();
  game().changeGui("GuiHud");
  EXPECT_EQ(told(), std::pair(entered, left)) << "not within the call";
  frames(2);
  EXPECT_EQ(told(), std::pair(entered + 1, left));

  game().changeGui("GuiGameOver");
  // Set after the screen change but before a frame runs, so the ExitGame line shows that the state
  // is read late.
  game().GameState = eGameState::wait;
  frames(2);
  EXPECT_EQ(told(), std::pair(entered + 1, left + 1)) << "the state a frame later decides";
}

TEST_F(ScreenSwitchTest, AScreenThatNoListKnowsTakesTheGameToTheOtherSceneOnlyOnce) {
  openMenu();
  EXPECT_FALSE(game().changeGui("GuiBoardSelection2"));
  play("until GuiBoardSelection2");
  EXPECT_EQ(scenes().active(), "GUI");
  // The handle would go empty if a second load destroyed this object.
  const Handle<Object> list = findByName("GuiSceneController");

  EXPECT_FALSE(game().changeGui("NoSuchScreen"));
  EXPECT_FALSE(game().addGui("NoSuchScreen"));
  play("wait 1");
  EXPECT_TRUE(list) << "the scene was not loaded again";
  EXPECT_THAT(findAllByTag(tags::Gui), testing::IsEmpty());
}

}  // namespace
}  // namespace trevant
