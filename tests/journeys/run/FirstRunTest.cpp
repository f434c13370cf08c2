/*
 * Plays a new player's first run from a script on two separate data folders and compares the
 * printed state lines. Another test starts a bare run from saved choices that name nothing. Data
 * folder and clock are fixed before the launch, and the checks between the two launches read the
 * first game before the second replaces it.
 */
#include "engine/io/Prefs.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/appearance/BoardController.h"
#include "support/RunTest.h"

namespace trevant {
namespace {

class FirstRunTest : public RunTest {
 protected:
  /// The `state` lines of a new player's first run.
  std::vector<std::string> playFromScratch(const std::string& dataFolder) {
    options.dataDir = folder.path() / dataFolder;
    options.virtualClockStart = Driver::clockStart;
    launch();
    // A line without "drawCalls" stays whole, because find then gives npos.
    std::vector<std::string> lines;
    // The draw calls depend on what earlier launches in this process left in the caches of glyphs and pictures.
    driver.print = [&](const std::string& line) { lines.push_back(line.substr(0, line.find("drawCalls"))); };
    // The three state lines are taken after the steered stretch, after the revive and after the
    // final loss.
    play(R"(tap Continue
            tap Play
            until GuiTutorial
            autoplay 900
            state
            until GuiContinue
            tap ReviveOnClick
            until GuiCountDown
            until GuiHud
            state
            until GuiContinue
            gone GuiContinue 9
            wait 3
            state)");
    return lines;
  }
};

TEST_F(FirstRunTest, TheSameSeedAndScriptGiveTheSameGame) {
  const auto first = playFromScratch("first");
  EXPECT_EQ(prefs().getInt(Common::keyTutorialFinished), 1);
  // The run itself counts 1 and the revive makes it 2.
  EXPECT_EQ(game().RunCount, 2);
  EXPECT_GT(game().getCoinsCount(), 0);
  EXPECT_EQ(playFromScratch("second"), first);
}

TEST_F(FirstRunTest, SavedChoicesThatDoNotExistFallBackToTheirDefaults) {
  for (const auto key : {Common::keyCharacterType, Common::keySkinType, Common::keyBoardType}) prefs().setInt(key, -7);
  prefs().setString("timeWhenInstalled", "yesterday");
  startBareRun();
  runTo(10);
  EXPECT_EQ(game().getPlayer()->name(), "Player1(Clone)");
  EXPECT_EQ(player().SkinType, eSkinType::skin0);
  EXPECT_EQ(player()._boardCurrent->get<BoardController>()->_boardType, eBoardType::board0);
}

}  // namespace
}  // namespace trevant
